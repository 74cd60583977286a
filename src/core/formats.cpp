/*
 * Converts between the values the game stores and what it shows or compares: server time, contact
 * hours, printed numbers and durations, shortened text and tile tags. The contact-hour and
 * tile-tag functions come in pairs that undo each other, so both halves of a pair must change
 * together.
 */
#include "core/app_core_layer.h"
#include "foundation/platform/date.h"
#include "foundation/ui/build.h"

#include <algorithm>
#include <climits>

namespace vantor {
namespace {

constexpr int quarterHoursPerDay = 96;
constexpr int secondsPerQuarterHour = 900;
constexpr int firstTileTag = 2000;
constexpr int tagsPerRow = 1000;

// Moves both ends round a day of 96 quarter hours. The remainder of a negative number is negative
// in C++, so a day is added before the last one: index 2 moved by -20 gives -18, then 78. The
// start may end up after the end when a window crosses midnight.
ContactWindow shifted(ContactWindow window, int quarterHours) {
    const auto shift = [=](int index) {
        return ((index % quarterHoursPerDay + quarterHours) % quarterHoursPerDay + quarterHoursPerDay) %
               quarterHoursPerDay;
    };
    return {shift(window.start), shift(window.end)};
}

int quarterHoursFromGMT() {
    // Time zones can be off by part of an hour: 19,800 seconds is 22 quarter hours.
    return Date::secondsFromGMT() / secondsPerQuarterHour;
}

int wholeSeconds(double seconds) {
    // Clamps before the cast, because converting a double outside the range of int is undefined.
    return static_cast<int>(std::clamp<double>(seconds, 0, INT_MAX));
}

EngineString amountOf(double amount, const char* unitKey) {
    return format("%.0f %s", amount, text(unitKey));
}

bool startsCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    return (byte & 0xC0) != 0x80;
}

} // namespace

double AppCoreLayer::getServerNowTime() const {
    return Date::now() - serverTimeOffset_;
}

ContactWindow AppCoreLayer::getUniversalDateIndexesWithIndex1(ContactWindow local) {
    return shifted(local, -quarterHoursFromGMT());
}

ContactWindow AppCoreLayer::getLocalDateIndexesWithIndex1(ContactWindow universal) {
    return shifted(universal, quarterHoursFromGMT());
}

EngineString AppCoreLayer::padNumberToString(int value, int minDigits, bool commas) {
    EngineString digits = format("%0*d", minDigits, value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right so that earlier insertions do not move later positions. Stopping after
    // firstDigit keeps a comma from following the sign: -1234 becomes -1,234 and -123 stays as it
    // is.
    for (int at = static_cast<int>(digits.size()) - 3; commas && at > firstDigit; at -= 3)
        digits.insert(at, ",");
    return digits;
}

EngineString AppCoreLayer::printableTimeFromTimeInterval(double seconds) {
    const int whole = wholeSeconds(seconds);
    return format("%02d:%02d", whole / 60 % 60, whole % 60);
}

EngineString AppCoreLayer::printableTimeFromTimeInterval2(double seconds) {
    const int whole = wholeSeconds(seconds);
    return format(" %dh %02dm %02ds", whole / 3600 % 60, whole / 60 % 60, whole % 60);
}

// Rounds up to the unit above once its limit is passed: 3,600 seconds shows as 60 minutes, 3,601
// as 2 hours.
EngineString AppCoreLayer::durationSecsToString(double seconds) {
    if (seconds > secondsPerDay)
        return amountOf(std::ceil(seconds / secondsPerDay), "Time_Days_Abbrev");
    if (seconds > 3600)
        return amountOf(std::ceil(seconds / 3600), "Time_Hours_Abbrev");
    if (seconds > 60)
        return amountOf(std::ceil(seconds / 60), "Time_Mins_Abbrev");
    return amountOf(seconds, "Time_Sec_Abbrev");
}

EngineString AppCoreLayer::durationMinsToString(double minutes) {
    if (minutes >= 60)
        return amountOf(minutes / 60, minutes > 60 ? "Time_Hours_Abbrev" : "Time_Hour_Abbrev");
    if (minutes >= 1)
        return amountOf(minutes, minutes > 1 ? "Time_Mins_Abbrev" : "Time_Min_Abbrev");
    return amountOf(minutes * 60, "Time_Sec_Abbrev");
}

EngineString AppCoreLayer::addDotsToString(const EngineString& text, int maxLength) {
    int characters = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        // Cuts only where a character begins, so no multi-byte character is split. The dots come
        // on top of maxLength.
        if (startsCharacter(text[at]) && ++characters > maxLength)
            return text.substr(0, at) + "...";
    }
    return text;
}

// Tile 3, 7 has tag 2000 + 3000 + 7 = 5007. The way back relies on y lying between 0 and 999 and
// on the first tag being a multiple of 1000.
int AppCoreLayer::getTagForCoord(Tile tile) {
    return firstTileTag + tile.x * tagsPerRow + tile.y;
}

Tile AppCoreLayer::getCoordForTag(int tag) {
    return {(tag - firstTileTag) / tagsPerRow, tag % tagsPerRow};
}

} // namespace vantor
