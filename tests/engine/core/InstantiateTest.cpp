/*
 * Clones objects with GameObject::Instantiate and checks what the copy takes over, what it must
 * make anew and what still points at the original. References to parts of the copied tree are
 * redirected to the matching parts of the clone, while references to anything else stay as they
 * were. Settings are carried over, but event handlers, live particles and per-object mesh or
 * profile instances are not shared. Prefabs stay dormant and their clones wake, at once or on
 * activation. Compile-time checks keep the listed engine components copyable.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Player.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/AudioListener.h"
#include "engine/render/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// A clone silently leaves out a component that cannot be copied, so these must stay copyable.
static_assert(std::is_copy_constructible_v<engine::Text>);
// The trait only asks whether a copy can be constructed. What such a copy carries over has to be
// checked at run time, as the tests below do.
static_assert(std::is_copy_constructible_v<engine::BoxCollider>);
static_assert(std::is_copy_constructible_v<engine::SphereCollider>);
static_assert(std::is_copy_constructible_v<engine::CapsuleCollider>);
static_assert(std::is_copy_constructible_v<engine::TerrainCollider>);
static_assert(std::is_copy_constructible_v<engine::Animator>);
static_assert(std::is_copy_constructible_v<engine::ParticleSystem>);
static_assert(std::is_copy_constructible_v<engine::AudioSource>);
static_assert(std::is_copy_constructible_v<engine::Camera>);
static_assert(std::is_copy_constructible_v<engine::Light>);
static_assert(std::is_copy_constructible_v<engine::MeshRenderer>);
static_assert(std::is_copy_constructible_v<engine::SkinnedMeshRenderer>);
static_assert(std::is_copy_constructible_v<engine::MeshFilter>);
static_assert(std::is_copy_constructible_v<engine::SpriteRenderer>);
static_assert(std::is_copy_constructible_v<engine::LineRenderer>);
static_assert(std::is_copy_constructible_v<engine::LODGroup>);
static_assert(std::is_copy_constructible_v<engine::ParticleSystemRenderer>);
static_assert(std::is_copy_constructible_v<engine::TextMesh>);
static_assert(std::is_copy_constructible_v<engine::AudioListener>);
static_assert(std::is_copy_constructible_v<engine::PostProcessLayer>);
static_assert(std::is_copy_constructible_v<engine::PostProcessVolume>);

using engine::GameObject;
using engine::Player;
using engine::Ref;
using engine::Transform;

// A prefab-style component wired to parts of its own tree and to something outside it.
class Panel : public engine::Behaviour {
public:
    // A Ref to an object inside the cloned tree must lead to that object's clone, or the copy
    // would change the original's title.
    Ref<GameObject> title;
    Ref<Transform> body;
    // Points at an object that is not below the panel, so a clone has no counterpart for it and
    // keeps the same target.
    Ref<GameObject> outside;
    // References held in a container need the same treatment as plain fields, element by element.
    std::vector<Ref<GameObject>> items;
    int size = 0;
    // Copied along with the other fields. It is 0 on a prefab, so a value of 1 on the clone means
    // that Awake ran exactly once there.
    int awakeCount = 0;
    // Copying an Event leaves its handlers behind, so the clone of a panel starts with none.
    engine::Event<int> Changed;

    void Awake() override { ++awakeCount; }
};

class InstantiateTest : public ::testing::Test {
protected:
    // The tests make objects through static GameObject calls and never name this member. It keeps
    // an engine running for the length of each test.
    Player player;
};

TEST_F(InstantiateTest, CopyHasEveryComponentAndRefsIntoTheCopy)
{
    engine::Subscriptions subscriptions;
    auto& outside = GameObject::Create("outside");
    auto& prefab = GameObject::CreatePrefab("panel");
    auto& title = GameObject::Create("title", &prefab.transform());
    auto& body = GameObject::Create("body", &prefab.transform());
    // Placed under body and not directly under the prefab, so the test also covers a reference two
    // levels down.
    auto& item = GameObject::Create("item", &body.transform());
    // Position and layer are set on a child, to show that the whole tree is copied and not just
    // its root.
    body.transform().SetLocalPosition({1, 2, 3});
    body.SetLayer(5);
    auto& panel = prefab.AddComponent<Panel>();
    panel.title = title;
    panel.body = body.transform();
    panel.outside = outside;
    // One element lies inside the tree and one outside, so a single vector has to hold both a
    // redirected and an unchanged reference.
    panel.items = {item, outside};
    panel.size = 7;
    // The subscription is stored so that the handler is still attached when the panel is cloned.
    // If it were dropped here, the handler would go at once and the empty event on the copy would
    // prove nothing.
    subscriptions += panel.Changed.Add([](int) { });

    EXPECT_TRUE(prefab.isPrefab());
    // The prefab is inactive in the hierarchy, so adding the Panel above ran no Awake.
    EXPECT_FALSE(prefab.activeInHierarchy());
    EXPECT_EQ(panel.awakeCount, 0); // prefabs receive no messages

    // Passing a component clones the whole object that owns it, children included, and returns the
    // matching component of the clone.
    Panel& copy = GameObject::Instantiate(panel);
    EXPECT_EQ(copy.gameObject().name(), "panel (Clone)");
    EXPECT_FALSE(copy.gameObject().isPrefab());
    EXPECT_EQ(copy.awakeCount, 1);
    EXPECT_EQ(copy.size, 7);
    // Stops the test if the reference is empty, since it is followed two lines below.
    ASSERT_TRUE(copy.title);
    EXPECT_NE(copy.title.get(), &title);
    // Being different from the original title is not enough: its parent must be the clone's own
    // transform.
    EXPECT_EQ(copy.title->transform().parent(), &copy.transform());
    EXPECT_EQ(copy.body->localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(copy.body->gameObject().layer(), 5);
    EXPECT_EQ(copy.outside.get(), &outside); // outside the copied tree: unchanged
    // The size is settled first because the next lines index both elements.
    ASSERT_EQ(copy.items.size(), 2u);
    // The redirected references agree with each other: the cloned item hangs under the very body
    // that copy.body names.
    EXPECT_EQ(copy.items[0]->transform().parent(), copy.body.get());
    EXPECT_EQ(copy.items[1].get(), &outside);
    EXPECT_TRUE(copy.Changed.Empty()); // subscriptions stay with the original
}

TEST_F(InstantiateTest, InactiveModeHoldsAwakeUntilActivated)
{
    auto& prefab = GameObject::CreatePrefab("thing");
    prefab.AddComponent<Panel>();
    // The null parent leaves the clone at the root, and the mode makes it start inactive.
    auto& copy = GameObject::Instantiate(prefab, nullptr, engine::InstantiateMode::Inactive);
    // The component can already be found while its object is inactive, which leaves time to set it
    // up before Awake.
    auto* panel = copy.GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->awakeCount, 0);
    // Activation delivers the Awake that was held back, and delivers it once.
    copy.SetActive(true);
    EXPECT_EQ(panel->awakeCount, 1);
}

TEST_F(InstantiateTest, InstantiateUnderAParentKeepsLocalValues)
{
    auto& parent = GameObject::Create("parent");
    // The parent is moved away from the origin, so that keeping the local position and keeping the
    // world position give different results.
    parent.transform().SetPosition({10, 0, 0});
    auto& prefab = GameObject::CreatePrefab("thing");
    prefab.transform().SetLocalPosition({1, 0, 0});
    auto& copy = GameObject::Instantiate(prefab, &parent.transform());
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    // The local x of 1 is applied under a parent at 10, which gives 11. Had the prefab's world
    // position been kept, it would be 1.
    EXPECT_EQ(copy.transform().position(), engine::Vector3(11, 0, 0));
    // The prefab's dormant state is not inherited: the clone is active under its parent.
    EXPECT_TRUE(copy.activeInHierarchy());
}

TEST_F(InstantiateTest, EngineComponentsCopyTheirSettingsAndStartTheirRunningStateAfresh)
{
    // An ordinary live object is cloned here instead of a prefab, so its components can have
    // running state at the moment of copying.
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
    // With play-on-awake left on, a clone could start playing by itself, and the check that it is
    // stopped would say nothing about what was copied.
    particles.main().playOnAwake = false;
    // Playing and emitting give the original some running state that the clone must not take over.
    particles.Play();
    particles.Emit(3);
    auto& audio = original.AddComponent<engine::AudioSource>();
    audio.SetVolume(0.5f);
    audio.SetLoop(true);
    // Guards the test itself: without live particles here, the clone's count of 0 would prove
    // nothing.
    ASSERT_EQ(particles.particleCount(), 3);

    GameObject& copy = GameObject::Instantiate(original);
    const auto* copiedText = copy.GetComponent<engine::Text>();
    // A component that could not be copied would be absent from the clone, so the test stops here
    // before the pointer is used. The other components are looked up in the same way.
    ASSERT_NE(copiedText, nullptr);
    EXPECT_EQ(copiedText->text(), "<b>hello</b>");
    EXPECT_EQ(copiedText->fontSize(), 20.0f);
    // The parsed text is derived from the source text. The clone has to arrive at it as well, with
    // the bold tags removed.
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
    // The particle limit came across, but the clone is stopped and empty although the original was
    // playing with three particles.
    EXPECT_TRUE(copiedParticles->isStopped());
    EXPECT_EQ(copiedParticles->particleCount(), 0);
    const auto* copiedAudio = copy.GetComponent<engine::AudioSource>();
    ASSERT_NE(copiedAudio, nullptr);
    EXPECT_EQ(copiedAudio->volume(), 0.5f);
    EXPECT_TRUE(copiedAudio->loop());
    EXPECT_FALSE(copiedAudio->isPlayingClip());
}

TEST_F(InstantiateTest, SceneComponentsCopyTheirSettingsAndMakeTheirOwnInstances)
{
    auto& original = GameObject::Create("scenery");
    auto& camera = original.AddComponent<engine::Camera>();
    camera.SetFieldOfView(45.0f);
    camera.SetDepth(3.0f);
    auto& light = original.AddComponent<engine::Light>();
    light.SetType(engine::LightType::Directional);
    light.SetIntensity(2.5f);
    // Nothing is set on the listener, so the test only asks that the clone has one.
    original.AddComponent<engine::AudioListener>();
    auto& filter = original.AddComponent<engine::MeshFilter>();
    filter.SetSharedMesh(std::make_shared<engine::Mesh>("rock"));
    // Asking for mesh() makes an instance of this filter's own, which from then on also fills its
    // shared slot. The comparison with the clone's sharedMesh() below depends on that.
    const auto ownMesh = filter.mesh();
    auto& meshRenderer = original.AddComponent<engine::MeshRenderer>();
    meshRenderer.SetSortingOrder(4);
    auto& skinned = original.AddComponent<engine::SkinnedMeshRenderer>();
    skinned.SetUpdateWhenOffscreen(true);
    auto& sprite = original.AddComponent<engine::SpriteRenderer>();
    sprite.SetFlipX(true);
    auto& line = original.AddComponent<engine::LineRenderer>();
    // Two points are enough to check both the count and the order of the copied list.
    line.SetPositions({ engine::Vector3(1, 0, 0), engine::Vector3(2, 0, 0) });
    auto& particleRenderer = original.AddComponent<engine::ParticleSystemRenderer>();
    particleRenderer.SetRenderMode(engine::ParticleSystemRenderMode::Stretch);
    auto& lods = original.AddComponent<engine::LODGroup>();
    lods.SetSize(7.0f);
    auto& label = original.AddComponent<engine::TextMesh>();
    label.SetText("sign");
    auto& layer = original.AddComponent<engine::PostProcessLayer>();
    layer.SetVolumeLayer(8);
    auto& volume = original.AddComponent<engine::PostProcessVolume>();
    volume.SetWeight(0.25f);
    volume.SetSharedProfile(std::make_shared<engine::PostProcessProfile>("mist"));
    // Works like the mesh above: the volume now has its own profile, and its shared slot refers to
    // that one.
    const auto ownProfile = volume.profile();

    GameObject& copy = GameObject::Instantiate(original);
    auto* copiedCamera = copy.GetComponent<engine::Camera>();
    ASSERT_NE(copiedCamera, nullptr);
    EXPECT_EQ(copiedCamera->fieldOfView(), 45.0f);
    EXPECT_EQ(copiedCamera->depth(), 3.0f);
    // A camera has to be listed to count as enabled. Looking for the clone in the list shows that
    // it was registered, and not merely filled with the right field values.
    const auto cameras = engine::Camera::allCameras();
    EXPECT_NE(std::find(cameras.begin(), cameras.end(), copiedCamera), cameras.end()) << "the copy is an enabled camera";
    const auto* copiedLight = copy.GetComponent<engine::Light>();
    ASSERT_NE(copiedLight, nullptr);
    EXPECT_EQ(copiedLight->type(), engine::LightType::Directional);
    EXPECT_EQ(copiedLight->intensity(), 2.5f);
    EXPECT_NE(copy.GetComponent<engine::AudioListener>(), nullptr);
    auto* copiedFilter = copy.GetComponent<engine::MeshFilter>();
    ASSERT_NE(copiedFilter, nullptr);
    // The shared slot is read before mesh() is called on the clone, because that call makes a new
    // instance and changes what the clone holds.
    EXPECT_EQ(copiedFilter->sharedMesh(), ownMesh) << "the copy shares the slot";
    EXPECT_NE(copiedFilter->mesh(), ownMesh) << "and makes its own instance";
    // The original is asked again last, to show that making the clone's instance did not disturb
    // the original's.
    EXPECT_EQ(filter.mesh(), ownMesh);
    const auto* copiedMeshRenderer = copy.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(copiedMeshRenderer, nullptr);
    EXPECT_EQ(copiedMeshRenderer->sortingOrder(), 4);
    const auto* copiedSkinned = copy.GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(copiedSkinned, nullptr);
    EXPECT_TRUE(copiedSkinned->updateWhenOffscreen());
    const auto* copiedSprite = copy.GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(copiedSprite, nullptr);
    EXPECT_TRUE(copiedSprite->flipX());
    const auto* copiedLine = copy.GetComponent<engine::LineRenderer>();
    ASSERT_NE(copiedLine, nullptr);
    // The count is asserted before the point at index 1 is read.
    ASSERT_EQ(copiedLine->positionCount(), 2);
    EXPECT_EQ(copiedLine->GetPosition(1), engine::Vector3(2, 0, 0));
    const auto* copiedParticleRenderer = copy.GetComponent<engine::ParticleSystemRenderer>();
    ASSERT_NE(copiedParticleRenderer, nullptr);
    EXPECT_EQ(copiedParticleRenderer->renderMode(), engine::ParticleSystemRenderMode::Stretch);
    const auto* copiedLods = copy.GetComponent<engine::LODGroup>();
    ASSERT_NE(copiedLods, nullptr);
    EXPECT_EQ(copiedLods->size(), 7.0f);
    const auto* copiedLabel = copy.GetComponent<engine::TextMesh>();
    ASSERT_NE(copiedLabel, nullptr);
    EXPECT_EQ(copiedLabel->text(), "sign");
    const auto* copiedLayer = copy.GetComponent<engine::PostProcessLayer>();
    ASSERT_NE(copiedLayer, nullptr);
    EXPECT_EQ(copiedLayer->volumeLayer(), 8);
    auto* copiedVolume = copy.GetComponent<engine::PostProcessVolume>();
    ASSERT_NE(copiedVolume, nullptr);
    EXPECT_EQ(copiedVolume->weight(), 0.25f);
    // Same order as for the mesh: first the shared slot, then the clone's own profile, then the
    // original, which must be unchanged.
    EXPECT_EQ(copiedVolume->sharedProfile(), ownProfile);
    EXPECT_NE(copiedVolume->profile(), ownProfile);
    EXPECT_EQ(volume.profile(), ownProfile);
}

} // namespace
