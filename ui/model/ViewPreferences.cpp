#include "ui/model/ViewPreferences.h"

#include "engine/io/PlayerPrefs.h"
#include "ui/TextConstantsSettings.h"

#include <string_view>

namespace ui {

namespace {

bool Stored(std::string_view key) { return engine::PlayerPrefs::GetInt(key, 0) == 1; }

void Store(std::string_view key, bool on)
{
    // The stored integer is compared, not the flag: a stored 2 reads as off but is not 0.
    if (engine::PlayerPrefs::GetInt(key, 0) == (on ? 1 : 0))
        return;
    engine::PlayerPrefs::SetInt(key, on ? 1 : 0);
    engine::PlayerPrefs::Save();
    ViewPreferences::Changed().Raise();
}

} // namespace

bool ViewPreferences::CameraFlagA() { return Stored(TextConstants::ViewPrefKeyA); }
bool ViewPreferences::CameraFlagB() { return Stored(TextConstants::ViewPrefKeyB); }
void ViewPreferences::SetCameraFlagA(bool on) { Store(TextConstants::ViewPrefKeyA, on); }
void ViewPreferences::SetCameraFlagB(bool on) { Store(TextConstants::ViewPrefKeyB, on); }

engine::Event<>& ViewPreferences::Changed()
{
    static engine::Event<> changed;
    return changed;
}

} // namespace ui
