/*
 * Gives a season its display name and a representative date in the middle of it, both by a switch
 * on the season number.
 */
#include "ui/model/SeasonInfo.h"

#include "ui/TextConstantsSettings.h"

namespace ui {

std::string SeasonInfo::Name(Season season)
{
    switch (season) {
    case Season::Spring:
        return std::string(TextConstants::SeasonName0);
    case Season::Summer:
        return std::string(TextConstants::SeasonName1);
    case Season::Autumn:
        return std::string(TextConstants::SeasonName2);
    case Season::Winter:
        return std::string(TextConstants::SeasonName3);
    // A number cast from outside the enum lands here: 7 gives the text "7".
    default:
        return std::to_string(static_cast<int>(season));
    }
}

DateTime SeasonInfo::MidSeasonDate(Season season, int year)
{
    // July stands for Summer and for unknown numbers, which both reach the default case. Winter
    // uses January of the given year itself, so Winter with 2024 gives 2024-01-15 12:00.
    int month = 7;
    switch (season) {
    case Season::Spring:
        month = 4;
        break;
    case Season::Autumn:
        month = 10;
        break;
    case Season::Winter:
        month = 1;
        break;
    default:
        break;
    }
    return DateTime {year, month, 15, 12, 0, 0};
}

} // namespace ui
