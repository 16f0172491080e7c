#include "ui/model/SeasonInfo.h"

#include "ui/TextConstantsSettings.h"

namespace ui {

std::string SeasonInfo::Name(int season)
{
    switch (season) {
    case 0:
        return std::string(TextConstants::SeasonName0);
    case 1:
        return std::string(TextConstants::SeasonName1);
    case 2:
        return std::string(TextConstants::SeasonName2);
    case 3:
        return std::string(TextConstants::SeasonName3);
    default:
        return std::to_string(season);
    }
}

DateTime SeasonInfo::MidSeasonDate(int season, int year)
{
    int month = 7;
    switch (season) {
    case 0:
        month = 4;
        break;
    case 2:
        month = 10;
        break;
    case 3:
        month = 1;
        break;
    default:
        break;
    }
    return DateTime {year, month, 15, 12, 0, 0};
}

} // namespace ui
