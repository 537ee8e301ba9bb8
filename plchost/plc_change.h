#pragma once

#include <cstddef>
#include <vector>

#include "driver_catalog.h"

namespace kalvo {

class ConversionLogView;
class ProjectDocument;
class TVyPlcManager;
struct TVyProjectPlc;
class TagMapLabel;
class UserInteraction;

// What the main screen keeps about its PLC list between two selections.
struct PlcListState {
    std::size_t currentPosition = 0;  // driver-list position of the project's PLC
    bool nothingEdited = true;        // a new project not changed yet: no questions
};

enum class PlcChangeResult {
    SamePlc,            // the project's own entry: nothing to do
    PluginNotLoaded,    // P003 shown; the list keeps the chosen entry
    Refused,            // the user said No
    SettingsUnchanged,  // the new PLC's settings dialog changed nothing; list keeps the entry
    NoTagMap,           // Korvo without a map, and none chosen
    NoAttributes,       // the new plug-in gave no default attributes
    Changed,
};

// Where a convertible change takes the new PLC's communication settings
// from: the plug-in's dialog (the main screen) or the plug-in's defaults
// (a batch conversion, where nobody can answer a dialog).
enum class PlcSettingsSource { Dialog, Defaults };

// Whether the list must show the project's PLC again after `result`.
bool reselectsCurrentPlc(PlcChangeResult result);

// Another PLC chosen in the main screen's list: converts every address
// through the new plug-in when Dexmor says the two PLCs are convertible, and
// clears them all otherwise. The document's project gets the new plug-in and
// attributes; the state records the change.
class TVyPlcChange {
  public:
    // `drivers` is the main screen's copy of the driver list; `label` its
    // tag-map line and `logView` the log dialog shown after a conversion.
    TVyPlcChange(const std::vector<DriverEntry>& drivers, UserInteraction& ui, TagMapLabel& label,
                 ConversionLogView& logView);

    PlcChangeResult select(ProjectDocument& document, PlcListState& state, std::size_t position);

    void setSettingsSource(PlcSettingsSource source) { settingsSource_ = source; }

  private:
    bool takeNewSettings(TVyPlcManager& newPlc, TVyProjectPlc& plc);
    bool confirm(const char* question, const DriverEntry& chosen, const TVyProjectPlc& current,
                 const PlcListState& state);

    const std::vector<DriverEntry>& drivers_;
    UserInteraction& ui_;
    TagMapLabel& label_;
    ConversionLogView& logView_;
    PlcSettingsSource settingsSource_ = PlcSettingsSource::Dialog;
};

// Dexmor's rule on the new plug-in's default codes and the project's codes.
bool isNewPlcConvertible(TVyPlcManager& newPlc, const TVyProjectPlc& current, UserInteraction& ui);

}  // namespace kalvo
