#pragma once

#include "foundation/json/JsonValue.h"

#include "engine/math/Vector3.h"
#include "foundation/TextConstantsFoundation.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>

namespace ui {

// The world controller's settings record. The defaults are the game's; a saved settings asset
// overrides the members it names (read with JsonExtensions::FromJson).
struct WorldSettings {
    std::array<float, 3> FirstValue {};
    // How far (world units) the avatar moves before the world controller reports its region again.
    float ReportDistance = 30.0f;
    float ValueB = 80.0f;
    float ValueC = 150.0f;
    // The region report covers the square of regions from -RegionRadius to +RegionRadius around
    // the avatar's region.
    int RegionRadius = 1;
    float ValueD = 10.0f;
    // When the avatar comes within 15 units of it, the world creates its special unit there.
    engine::Vector3 SpecialPoint;
    // The position handed to that unit.
    engine::Vector3 PointB;
    engine::Vector3 PointC;
    // The name of the number culture the world formats numbers in (the client's one culture,
    // see foundation::NumberText).
    std::string NumberFormat {TextConstants::CultureName};
};

// Members the text leaves out keep their defaults; a member of the wrong type fails the read. The
// points are arrays of three numbers.
void from_json(const foundation::JsonValue& json, WorldSettings& settings);
void to_json(nlohmann::json& json, const WorldSettings& settings);

} // namespace ui
