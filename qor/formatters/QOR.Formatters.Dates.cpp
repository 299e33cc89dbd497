/*
 * Turns a moment of the local clock into short-date and 24-hour time text using a TFormatSettings
 * record. QORShortDateText reads the format one token at a time: quoted text is copied, "/"
 * becomes the date separator, and each run of d, m or y letters is measured by RunOf and chosen by
 * its length, with two-digit padding and the weekday for ddd and dddd coming from the helpers.
 */
#include "QOR.Formatters.Dates.h"

#include <ctime>

namespace qor {

namespace {

// Keeps only the last two digits and pads them, so 2024 gives "24" and 7 gives "07".
std::string TwoDigits(int Value) {
    std::string Text = std::to_string(Value % 100);
    return Text.size() < 2 ? "0" + Text : Text;
}

// Sunday = 0, by Zeller's congruence on the proleptic Gregorian calendar.
int DayOfWeek(const TQORDateTime& Moment) {
    int Year = Moment.Year;
    int Month = Moment.Month;
    // Zeller's rule counts January and February as months 13 and 14 of the year before, so the
    // leap day falls at the end of the counted year.
    if (Month < 3) {
        Month += 12;
        --Year;
    }
    const int Saturday0 = (Moment.Day + 13 * (Month + 1) / 5 + Year + Year / 4 - Year / 100 + Year / 400) % 7;
    // The congruence gives Saturday as 0, and adding 6 moves it so Sunday is 0. For 1 Jan 2000 the
    // sum is 2520, which gives 0 and so 6, a Saturday.
    return (Saturday0 + 6) % 7;
}

size_t RunOf(const std::string& Format, size_t At) {
    size_t End = At;
    // OR-ing with 0x20 ignores case, so "dD" counts as one run of length 2.
    while (End < Format.size() && (Format[End] | 0x20) == (Format[At] | 0x20)) {
        ++End;
    }
    return End - At;
}

} // namespace

TQORDateTime QORNow() {
    const std::time_t Now = std::time(nullptr);
    std::tm Local{};
    ::localtime_r(&Now, &Local);
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    return {Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday, Local.tm_hour, Local.tm_min, Local.tm_sec};
}

std::string QORShortDateText(const TFormatSettings& Settings, const TQORDateTime& Moment) {
    const std::string& Format = Settings.ShortDateFormat;
    // A month outside 1 to 12 is treated as January, so the month-name lookups stay within 0 to
    // 11.
    const int Month = (Moment.Month >= 1 && Moment.Month <= 12) ? Moment.Month : 1;
    std::string Text;
    for (size_t At = 0; At < Format.size();) {
        const char C = Format[At];
        const char Letter = static_cast<char>(C | 0x20);
        if (C == '"' || C == '\'') {
            const size_t Close = Format.find(C, At + 1);
            const size_t End = Close == std::string::npos ? Format.size() : Close;
            Text.append(Format, At + 1, End - At - 1);
            // An unclosed quote copies the rest of the format and ends the loop.
            At = Close == std::string::npos ? End : End + 1;
            continue;
        }
        if (C == '/') {
            Text += Settings.DateSeparator;
            ++At;
            continue;
        }
        if (Letter != 'd' && Letter != 'm' && Letter != 'y') {
            Text += C;
            ++At;
            continue;
        }
        // A run of four or more d or m letters uses the long names. For y, a run of one or two
        // gives two digits and longer runs give the full year, so "yyy" gives "2024".
        const size_t Run = RunOf(Format, At);
        At += Run;
        if (Letter == 'd') {
            if (Run == 1) {
                Text += std::to_string(Moment.Day);
            } else if (Run == 2) {
                Text += TwoDigits(Moment.Day);
            } else if (Run == 3) {
                Text += Settings.ShortDayNames[static_cast<size_t>(DayOfWeek(Moment))];
            } else {
                Text += Settings.LongDayNames[static_cast<size_t>(DayOfWeek(Moment))];
            }
        } else if (Letter == 'm') {
            if (Run == 1) {
                Text += std::to_string(Month);
            } else if (Run == 2) {
                Text += TwoDigits(Month);
            } else if (Run == 3) {
                Text += Settings.ShortMonthNames[static_cast<size_t>(Month - 1)];
            } else {
                Text += Settings.LongMonthNames[static_cast<size_t>(Month - 1)];
            }
        } else {
            Text += Run <= 2 ? TwoDigits(Moment.Year) : std::to_string(Moment.Year);
        }
    }
    return Text;
}

std::string QORTime24Text(const TFormatSettings& Settings, const TQORDateTime& Moment) {
    return std::to_string(Moment.Hour) + Settings.TimeSeparator + TwoDigits(Moment.Minute) +
           Settings.TimeSeparator + TwoDigits(Moment.Second);
}

} // namespace qor
