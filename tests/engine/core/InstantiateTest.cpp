#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Player.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

// A clone silently leaves out a component that cannot be copied, so these must stay copyable.
static_assert(std::is_copy_constructible_v<engine::Text>);
static_assert(std::is_copy_constructible_v<engine::BoxCollider>);
static_assert(std::is_copy_constructible_v<engine::SphereCollider>);
static_assert(std::is_copy_constructible_v<engine::CapsuleCollider>);
static_assert(std::is_copy_constructible_v<engine::TerrainCollider>);
static_assert(std::is_copy_constructible_v<engine::Animator>);
static_assert(std::is_copy_constructible_v<engine::ParticleSystem>);
static_assert(std::is_copy_constructible_v<engine::AudioSource>);

using engine::GameObject;
using engine::Player;
using engine::Ref;
using engine::Transform;

// A prefab-style component wired to parts of its own tree and to something outside it.
class Panel : public engine::Behaviour {
public:
    Ref<GameObject> title;
    Ref<Transform> body;
    Ref<GameObject> outside;
    std::vector<Ref<GameObject>> items;
    int size = 0;
    int awakeCount = 0;
    engine::Event<int> Changed;

    void Awake() override { ++awakeCount; }
};

class InstantiateTest : public ::testing::Test {
protected:
    Player player;
};

TEST_F(InstantiateTest, CopyHasEveryComponentAndRefsIntoTheCopy)
{
    engine::Subscriptions subscriptions;
    auto& outside = GameObject::Create("outside");
    auto& prefab = GameObject::CreatePrefab("panel");
    auto& title = GameObject::Create("title", &prefab.transform());
    auto& body = GameObject::Create("body", &prefab.transform());
    auto& item = GameObject::Create("item", &body.transform());
    body.transform().SetLocalPosition({1, 2, 3});
    body.SetLayer(5);
    auto& panel = prefab.AddComponent<Panel>();
    panel.title = title;
    panel.body = body.transform();
    panel.outside = outside;
    panel.items = {item, outside};
    panel.size = 7;
    subscriptions += panel.Changed.Add([](int) { });

    EXPECT_TRUE(prefab.isPrefab());
    EXPECT_FALSE(prefab.activeInHierarchy());
    EXPECT_EQ(panel.awakeCount, 0); // prefabs receive no messages

    Panel& copy = GameObject::Instantiate(panel);
    EXPECT_EQ(copy.gameObject().name(), "panel (Clone)");
    EXPECT_FALSE(copy.gameObject().isPrefab());
    EXPECT_EQ(copy.awakeCount, 1);
    EXPECT_EQ(copy.size, 7);
    ASSERT_TRUE(copy.title);
    EXPECT_NE(copy.title.get(), &title);
    EXPECT_EQ(copy.title->transform().parent(), &copy.transform());
    EXPECT_EQ(copy.body->localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(copy.body->gameObject().layer(), 5);
    EXPECT_EQ(copy.outside.get(), &outside); // outside the copied tree: unchanged
    ASSERT_EQ(copy.items.size(), 2u);
    EXPECT_EQ(copy.items[0]->transform().parent(), copy.body.get());
    EXPECT_EQ(copy.items[1].get(), &outside);
    EXPECT_TRUE(copy.Changed.Empty()); // subscriptions stay with the original
}

TEST_F(InstantiateTest, InactiveModeHoldsAwakeUntilActivated)
{
    auto& prefab = GameObject::CreatePrefab("thing");
    prefab.AddComponent<Panel>();
    auto& copy = GameObject::Instantiate(prefab, nullptr, engine::InstantiateMode::Inactive);
    auto* panel = copy.GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->awakeCount, 0);
    copy.SetActive(true);
    EXPECT_EQ(panel->awakeCount, 1);
}

TEST_F(InstantiateTest, InstantiateUnderAParentKeepsLocalValues)
{
    auto& parent = GameObject::Create("parent");
    parent.transform().SetPosition({10, 0, 0});
    auto& prefab = GameObject::CreatePrefab("thing");
    prefab.transform().SetLocalPosition({1, 0, 0});
    auto& copy = GameObject::Instantiate(prefab, &parent.transform());
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    EXPECT_EQ(copy.transform().position(), engine::Vector3(11, 0, 0));
    EXPECT_TRUE(copy.activeInHierarchy());
}

TEST_F(InstantiateTest, EngineComponentsCopyTheirSettingsAndStartTheirRunningStateAfresh)
{
    auto& original = GameObject::Create("effects");
    auto& text = original.AddComponent<engine::Text>();
    text.SetText("<b>hello</b>");
    text.SetFontSize(20.0f);
    auto& collider = original.AddComponent<engine::BoxCollider>();
    collider.SetIsTrigger(true);
    auto& animator = original.AddComponent<engine::Animator>();
    animator.SetSpeed(2.0f);
    auto& particles = original.AddComponent<engine::ParticleSystem>();
    particles.main().maxParticles = 50;
    particles.main().playOnAwake = false;
    particles.Play();
    particles.Emit(3);
    auto& audio = original.AddComponent<engine::AudioSource>();
    audio.SetVolume(0.5f);
    audio.SetLoop(true);
    ASSERT_EQ(particles.particleCount(), 3);

    GameObject& copy = GameObject::Instantiate(original);
    const auto* copiedText = copy.GetComponent<engine::Text>();
    ASSERT_NE(copiedText, nullptr);
    EXPECT_EQ(copiedText->text(), "<b>hello</b>");
    EXPECT_EQ(copiedText->fontSize(), 20.0f);
    EXPECT_EQ(copiedText->GetParsedText(), "hello");
    const auto* copiedCollider = copy.GetComponent<engine::BoxCollider>();
    ASSERT_NE(copiedCollider, nullptr);
    EXPECT_TRUE(copiedCollider->isTrigger());
    const auto* copiedAnimator = copy.GetComponent<engine::Animator>();
    ASSERT_NE(copiedAnimator, nullptr);
    EXPECT_EQ(copiedAnimator->speed(), 2.0f);
    const auto* copiedParticles = copy.GetComponent<engine::ParticleSystem>();
    ASSERT_NE(copiedParticles, nullptr);
    EXPECT_EQ(copiedParticles->main().maxParticles, 50);
    EXPECT_TRUE(copiedParticles->isStopped());
    EXPECT_EQ(copiedParticles->particleCount(), 0);
    const auto* copiedAudio = copy.GetComponent<engine::AudioSource>();
    ASSERT_NE(copiedAudio, nullptr);
    EXPECT_EQ(copiedAudio->volume(), 0.5f);
    EXPECT_TRUE(copiedAudio->loop());
    EXPECT_FALSE(copiedAudio->isPlayingClip());
}

} // namespace
