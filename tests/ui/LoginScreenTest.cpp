/*
 * Tests the login form and the protected store that keeps its secrets. Each form test starts with
 * an empty data directory and a form whose digit pad is shuffled from a fixed seed, and drives it
 * with real clicks and typing. What the form submits is collected in submitted, while remembered
 * values are checked in the preferences, in the store and on disk. Calling Open again stands for a
 * client restart: it replaces the form but keeps the data directory and the list of submissions.
 */
#include "PanelTestSupport.h"
#include "engine/core/Subscription.h"

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/ScopedPersistentData.h"
#include "ui/panels/LoginScreen.h"
#include "ui/prefabs/PanelPrefabs.h"
#include "ui/model/ProtectedStore.h"
#include "ui/TextConstantsPanels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using ui::ProtectedStore;

// The defaulted comparison covers all three strings, so one EXPECT_EQ checks a whole submission.
struct Submission {
    std::string name;
    std::string password;
    std::string code;
    bool operator==(const Submission&) const = default;
};

constexpr int kSeed = 1234;

// Returns the raw bytes of a file, or an empty string if it cannot be opened.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keeps just the mode bits, so a comparison is exact: one extra bit for group or others makes it
// fail.
fs::perms ModeOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; }

// A fresh persistent data path for each test, then the login prefab on an 800 x 600 screen; the
// pad is shuffled from a seeded generator. Start runs in the first frame.
class LoginScreenTest : public paneltest::PanelScene {
protected:
    LoginScreenTest() { Open(); }

    // Makes a new form, as a new start of the client does.
    void Open()
    {
        if (login)
            engine::Object::DestroyImmediate(login->gameObject());
        // Must come before the first frame, in which Start draws the shuffle from this generator;
        // the same seed then gives the same pad in every test.
        engine::Random::InitState(kSeed);
        login = &engine::GameObject::Instantiate(
            *ui::PanelPrefabs::BuildLoginScreen().GetComponent<ui::LoginScreen>(), &root());
        subscriptions += login->Submitted.Add([this](const std::string& name, const std::string& password, const std::string& code) {
            submitted.push_back({name, password, code});
        });
        Frame(); // Start
        Frame(); // the pad is laid out
    }

    void Type(engine::InputField& field, std::string text)
    {
        // The click gives the field the focus, without which the typed text would not reach it.
        Click(field);
        Next().TypeText(std::move(text));
        Drain();
    }

    void PressDigits(std::string_view digits)
    {
        // DigitButtons is indexed by digit and not by place on the pad, so this works for any
        // shuffle. The argument may hold only the characters 0 to 9.
        for (char digit : digits)
            Click(*login->DigitButtons[static_cast<size_t>(digit - '0')]);
    }

    void SignIn(std::string_view code)
    {
        Type(*login->NameField, "alice");
        Type(*login->PasswordField, "s3cret");
        PressDigits(code);
        Click(*login->SubmitButton);
    }

    support::ScopedPersistentData data;
    ui::LoginScreen* login = nullptr;
    std::vector<Submission> submitted;
    engine::Subscriptions subscriptions;
};

TEST_F(LoginScreenTest, ThePadIsShuffledFromTheRandomGeneratorAndItsButtonsEnterTheirDigits)
{
    // The order that ten moves to Range(0, 10) give, replayed on the same seed.
    engine::Random::InitState(kSeed);
    std::vector<int> expected {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int digit = 0; digit < 10; ++digit) {
        // The upper bound is exclusive, so target is 0 to 9. That fits the nine entries left after
        // the erase, where 9 inserts at the end. If digit 0 drew 3, the order would become 1, 2,
        // 3, 0, 4 and so on.
        const int target = engine::Random::Range(0, 10);
        const auto at = std::find(expected.begin(), expected.end(), digit);
        expected.erase(at);
        expected.insert(expected.begin() + target, digit);
    }
    std::vector<int> order;
    // The order of the pad's children is the order on screen, and each child is named after its
    // digit.
    const engine::Transform& pad = *login->DigitButtons[0]->transform().parent();
    for (size_t i = 0; i < pad.childCount(); ++i)
        order.push_back(std::stoi(pad.GetChild(i).gameObject().name()));
    EXPECT_EQ(order, expected);
    EXPECT_NE(order, (std::vector<int> {0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << "this seed moves the buttons";

    PressDigits("4072");
    EXPECT_EQ(login->EnteredCode(), "4072");
    EXPECT_EQ(login->CodeDisplay->text(), "4072");
}

TEST_F(LoginScreenTest, TheCodeKeepsItsFirstEightDigits)
{
    // The ninth digit is dropped; it neither replaces an earlier one nor shifts the code.
    PressDigits("123456789");
    EXPECT_EQ(login->EnteredCode(), "12345678");
    Click(*login->ClearButton);
    EXPECT_EQ(login->EnteredCode(), "");
    EXPECT_EQ(login->CodeDisplay->text(), "");
}

TEST_F(LoginScreenTest, SubmittingWithBothSwitchesOffSendsTheValuesAndStoresNothing)
{
    SignIn("407");
    EXPECT_EQ(submitted, (std::vector<Submission> {{"alice", "s3cret", "407"}}));
    EXPECT_FALSE(PlayerPrefs::HasKey(TextConstants::LoginNameKey));
    EXPECT_FALSE(fs::exists(ProtectedStore::FilePath()));

    Click(*login->ClearButton);
    Click(*login->SubmitButton);
    EXPECT_EQ(submitted.back().code, "") << "no code entered and none stored";
}

TEST_F(LoginScreenTest, RememberedValuesComeBackAtTheNextStartOnlyInTheProtectedStore)
{
    // Started before the first click, so the search for secrets in the messages below covers
    // switching, typing and submitting.
    engine::LogCapture log;
    Click(*login->RememberLoginToggle);
    Click(*login->RememberCodeToggle);
    SignIn("407");
    ASSERT_EQ(submitted.size(), 1u);

    EXPECT_EQ(PlayerPrefs::GetString(TextConstants::LoginNameKey), "alice");
    // Writes the preferences to disk, so that the file itself can be searched.
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string prefs = ReadAll(data.path() / "prefs.json");
    // Finding the name shows that the right file was read, which gives the two searches for
    // secrets their meaning.
    EXPECT_NE(prefs.find("alice"), std::string::npos);
    EXPECT_EQ(prefs.find("s3cret"), std::string::npos) << "no secret in the preferences";
    EXPECT_EQ(prefs.find("407"), std::string::npos);

    const fs::path store = ProtectedStore::FilePath();
    EXPECT_EQ(ModeOf(store), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ModeOf(store.parent_path()), fs::perms::owner_all);
    EXPECT_EQ(ProtectedStore::Get(TextConstants::LoginPasswordKey), "s3cret");
    EXPECT_EQ(ProtectedStore::Get(TextConstants::LoginCodeKey), "407");
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find("s3cret"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("407"), std::string::npos) << entry.message;
    }

    // Reading the preferences again from disk makes the new form start from saved values and not
    // from those in memory.
    PlayerPrefs::Reload();
    Open();
    EXPECT_EQ(login->NameField->text(), "alice");
    EXPECT_EQ(login->PasswordField->text(), "s3cret");
    EXPECT_TRUE(login->RememberLoginToggle->isOn());
    EXPECT_TRUE(login->RememberCodeToggle->isOn());
    // No digit was pressed on this form, so the code it sends can come only from the store.
    Click(*login->SubmitButton);
    EXPECT_EQ(submitted.back(), (Submission {"alice", "s3cret", "407"})) << "the stored code stands in";
    PressDigits("99");
    Click(*login->SubmitButton);
    EXPECT_EQ(submitted.back().code, "99") << "an entered code wins";
}

TEST_F(LoginScreenTest, SwitchingRememberOffDeletesWhatItKept)
{
    Click(*login->RememberLoginToggle);
    Click(*login->RememberCodeToggle);
    SignIn("407");
    // The new form starts with both switches on, from what was stored, so one click on each turns
    // it off.
    Open();

    Click(*login->RememberLoginToggle);
    EXPECT_FALSE(login->RememberLoginToggle->isOn());
    EXPECT_FALSE(PlayerPrefs::HasKey(TextConstants::LoginNameKey));
    EXPECT_EQ(ProtectedStore::Get(TextConstants::LoginPasswordKey), std::nullopt);
    // Each switch deletes just its own values: the code stays until the second one is turned off.
    EXPECT_EQ(ProtectedStore::Get(TextConstants::LoginCodeKey), "407");

    Click(*login->RememberCodeToggle);
    EXPECT_FALSE(fs::exists(ProtectedStore::FilePath())) << "the last secret takes the file with it";
    EXPECT_EQ(ReadAll(data.path() / "prefs.json").find("alice"), std::string::npos);
}

TEST_F(LoginScreenTest, AStoreThatCannotBeWrittenStopsTheSubmit)
{
    // A plain file with the directory's name keeps the store's directory from being created, so
    // saving the password fails. The temporary stream closes at the end of the statement.
    std::ofstream(data.path() / TextConstants::ProtectedStoreDirectory) << "in the way";
    Click(*login->RememberLoginToggle);
    engine::LogCapture log;
    SignIn("407");
    // The secrets are saved before Submitted is raised, so a failed save leaves this list empty.
    EXPECT_TRUE(submitted.empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, TextConstants::LoginSecretSaveFailedLog));
}

TEST_F(LoginScreenTest, ShowingClearsTheCodeButKeepsTheFields)
{
    Type(*login->NameField, "alice");
    Type(*login->PasswordField, "s3cret");
    PressDigits("12");
    login->SetVisible(false);
    EXPECT_FALSE(login->gameObject().activeSelf());
    login->SetVisible(true);
    EXPECT_EQ(login->EnteredCode(), "");
    EXPECT_EQ(login->CodeDisplay->text(), "");
    EXPECT_EQ(login->NameField->text(), "alice");
    EXPECT_EQ(login->PasswordField->text(), "s3cret");
}

TEST_F(LoginScreenTest, TheRevealButtonAlternatesHiddenAndPlainPassword)
{
    Type(*login->PasswordField, "s3cret");
    // The text component holds what is displayed: six asterisks for the six characters, while the
    // field keeps the real password.
    const engine::Text& shown = *login->PasswordField->textComponent();
    EXPECT_EQ(shown.text(), "******");
    Click(*login->RevealButton);
    EXPECT_EQ(login->PasswordField->contentType(), engine::InputField::ContentType::Standard);
    EXPECT_EQ(shown.text(), "s3cret");
    Click(*login->RevealButton);
    EXPECT_EQ(shown.text(), "******");
}

TEST(ProtectedStoreTest, AStoreOthersCouldReadIsMadePrivateAgain)
{
    support::ScopedPersistentData data;
    ASSERT_TRUE(ProtectedStore::Set("k", "v"));
    const fs::path store = ProtectedStore::FilePath();
    // Adds read access for group and others to a mode of owner read and write. The next Get must
    // still return the value, set the mode back and log one warning.
    fs::permissions(store, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    engine::LogCapture log;
    EXPECT_EQ(ProtectedStore::Get("k"), "v");
    EXPECT_EQ(ModeOf(store), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);

    // Unreadable content makes Get log an error and return no value, the same result as for a
    // missing key.
    std::ofstream(store, std::ios::trunc) << "not json";
    EXPECT_EQ(ProtectedStore::Get("k"), std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, TextConstants::ProtectedStoreMalformedLog));
    EXPECT_TRUE(ProtectedStore::Delete("k")) << "nothing to delete in an unreadable store";
}

} // namespace
