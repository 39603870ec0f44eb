/*
 * Sets every city's icon and tab on each call, so the earlier choice need not be known; a `city`
 * out of range leaves all of them "off".
 */
#include "ui/CityTabs.h"

#include "model/ConfigConstant.h"

namespace glimmora {

void showCityTab(Clip& page, int city) {
    for (int each = 0; each < ConfigConstant::TOTAL_CITY; ++each) {
        for (const char* part : {"icon", "tab"})
            page.child(part + std::to_string(each)).gotoAndStop(each == city ? "on" : "off");
    }
}

}  // namespace glimmora
