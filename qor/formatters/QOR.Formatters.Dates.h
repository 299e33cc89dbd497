// Dates and times written the way the user's regional settings write them, for the text the program puts
// into the conversion log.
#pragma once

#include "QOR.Formatters.h"

#include <string>

namespace qor {

// A moment of the local calendar.
struct TQORDateTime {
    int Year = 2000;
    int Month = 1; // 1 to 12
    int Day = 1;   // 1 to 31
    int Hour = 0;  // 0 to 23
    int Minute = 0;
    int Second = 0;
};

// Now, on the local clock.
TQORDateTime QORNow();

// The date in the short date format of Settings (letters d, dd, ddd, dddd, m, mm, mmm, mmmm, yy, yyyy; "/"
// is the date separator; text in quotes and any other character are copied).
std::string QORShortDateText(const TFormatSettings& Settings, const TQORDateTime& Moment);
// The time on a 24-hour clock: hours without a leading zero, minutes and seconds with two digits, joined by
// the time separator of Settings ("9:05:07").
std::string QORTime24Text(const TFormatSettings& Settings, const TQORDateTime& Moment);

} // namespace qor
