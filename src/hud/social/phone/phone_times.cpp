// The contact window on the phone's main page, and its time picker.
#include "hud/social/phone/contact_window.h"
#include "hud/social/phone/varo_vozov_settings_hud_layer.h"

namespace vantor {

// Lays out the explanation, the two captions and the two time buttons. While alerts are active the
// text names the minimum span in hours; otherwise the basic text stands, the buttons are grey, and
// a press leads showDatePicker to a notice instead of a picker.
void VaroVozovSettingsHUDLayer::addContactWindow(Node& page) {
    const EngineString explanation = isVaroVozovActive()
                                         ? format("%s %d %s", text("SPS_ContactTimesWindow1"),
                                                  minimumSpanHours, text("SPS_ContactTimesWindow2"))
                                         : text("SPS_ContactTimesBasic");
    page.add(label(Font::small, explanation).fit(410).anchor(0, 1).at(35, 80));
    page.add(label(Font::small, text("SPS_ContactTimeFrom")).anchor(0, 1).at(70, 52));
    page.add(label(Font::small, text("SPS_ContactTimeUntil")).anchor(0, 1).at(250, 52));

    // The window is checked as a new choice would be, so that the player hears of a window that cannot be
    // kept; a side that fails shows no time.
    const bool startHolds = windowEdgeSelected(&ContactWindow::start, window_.start);
    const bool endHolds = windowEdgeSelected(&ContactWindow::end, window_.end);
    const auto timeButton = [this](int ContactWindow::*edge, bool holds) {
        return smallButton(holds ? timeOfDay(window_.*edge) : EngineString(),
                           onPagePress([=, this] { showDatePicker(edge); }));
    };
    page.add(menuOf(timeButton(&ContactWindow::start, startHolds), timeButton(&ContactWindow::end, endHolds))
                 .row(48)
                 .colour(isVaroVozovActive() ? colours::white : colours::grey)
                 .at(263, 44));
}

// Tries the new value on a copy and writes window_ only when the whole window passes, so a refused
// edge leaves the old window standing. The minimum span counts only while alerts are active;
// otherwise 0 is passed.
bool VaroVozovSettingsHUDLayer::windowEdgeSelected(int ContactWindow::*edge, int quarterHour) {
    ContactWindow chosen = window_;
    chosen.*edge = quarterHour;
    switch (faultOf(chosen, isVaroVozovActive() ? minimumSpanHours : 0)) {
    case WindowFault::endsBeforeItStarts:
        notice("Generic_Error_Title", text("SPS_DateOrderError"));
        return false;
    case WindowFault::tooShort:
        notice("SPS_TimeWindowAlert_Title", text("SPS_TimeWindowAlert_Message"));
        return false;
    case WindowFault::none: break;
    }
    window_ = chosen;
    return true;
}

void VaroVozovSettingsHUDLayer::showDatePicker(int ContactWindow::*edge) {
    if (!isVaroVozovActive())
        return notice("SPS_BasicTimeWindowAlert_Title", text("SPS_BasicTimeWindowAlert_Message"));

    ListPicker::Entries hours;
    for (int hour = 0; hour < 24; ++hour)
        hours.emplace_back(std::to_string(hour));
    showPicker(hours, {"00", "15", "30", "45"}, [=, this] { newDatesChosen(edge); });
}

void VaroVozovSettingsHUDLayer::newDatesChosen(int ContactWindow::*edge) {
    // Each entry's position in its list is its value, so 13 and 45 give 13 * 4 + 3 = 55 quarters
    // after midnight. A refusal returns with the picker still open. The selections must be read
    // before setupForMainScreen, which discards the picker.
    if (!windowEdgeSelected(edge, picker_->firstSelection() * quartersPerHour + picker_->secondSelection()))
        return;
    setupForMainScreen();
    waitFor("SPS_Loading_ChangingTimes");
    core().server_spmChangeTime(AppCoreLayer::getUniversalDateIndexesWithIndex1(window_));
}

void VaroVozovSettingsHUDLayer::serverChangedTimes() {
    if (page_ == Page::none) // the reply was meant for a screen that has been closed since
        return;
    replyArrived();
    // window_ has held the choice since it was made; the star takes it over only now that the
    // server has answered.
    player_->spTimeStartIndex = window_.start;
    player_->spTimeEndIndex = window_.end;
}

} // namespace vantor
