#pragma once

// Every text the printed documentation shows, in one place.

namespace kalvo::report_texts {

// Header page of the project report.
inline constexpr char kTitle[] = "Kalvo Operator Interface Panel(s) Project Documentation";
inline constexpr char kFileName[] = "FileName :";
inline constexpr char kSystemType[] = "SystemType :";
inline constexpr char kSinglePanelSystem[] = "Single Panel System";
inline constexpr char kMultiplePanelSystem[] = "Multiple Panel System";
inline constexpr char kPanelType[] = "PanelType :";
// A multi-panel report names the panel it documents; "%1" the port, "%2" the model.
inline constexpr char kPanelOfSystem[] = "Panel :";
inline constexpr char kPanelOnPort[] = "Port %1, %2";
inline constexpr char kButtonWord[] = "Button(Bit Write)PLC Word :";
inline constexpr char kLedWord[] = "LED(Bit Read)PLC Word :";
// "%1" takes the line number.
inline constexpr char kLineRegister[] = "Line %1 PLC :";
inline constexpr char kPlcType[] = "PLC TYPE : ";
inline constexpr char kPasswordRegister[] = "PLC Password Register:";
inline constexpr char kAnnunciatorWord[] = "Annunciator Word: ";
inline constexpr char kButtonLedHeading[] = "BUTTON/ LED Information";
// "%1" takes the button or LED number.
inline constexpr char kButtonLabel[] = "F%1:";
inline constexpr char kLedLabel[] = "LED %1:";
inline constexpr const char* kButtonActions[] = {"Momentary", "Alternate",
                                                 "Panel set and PLC release"};
inline constexpr const char* kLedControls[] = {"ByButton", "By Button and Flash", "By PLC"};

// Message pages.
inline constexpr char kPlcMessages[] = "PLC Messages";
inline constexpr char kLocalMessages[] = "Local Messages";
// "%1" takes the port.
inline constexpr char kSectionPort[] = "Port %1";
inline constexpr char kData1Reg[] = "Data 1 Reg";
inline constexpr char kData2Reg[] = "Data 2 Reg";
inline constexpr char kData3Reg[] = "Data 3 Reg";
inline constexpr char kDataType[] = "Data Type";
inline constexpr char kReadWrite[] = "R / W";
inline constexpr char kPassword[] = "L / R Password";
inline constexpr char kDecimalPointReg[] = "Dec Pt Reg ";
inline constexpr char kFixedDecimalPoint[] = "Fixed DP Pos";
inline constexpr char kPlcMessagePrefix[] = "[%03d] ";
inline constexpr char kFolderPrefix[] = "[+] ";
inline constexpr char kLocalMessagePrefix[] = "  ";
inline constexpr char kLevelIndent[] = "   ";
inline constexpr char kLocalPasswordMark[] = "L";
inline constexpr char kPlcPasswordMark[] = "R";
inline constexpr char kNoFixedDecimalPoint[] = "none";
// Value kind names by kind, on text panels and on the set-point panel.
inline constexpr const char* kTextPanelKinds[] = {"BCD", "Binary", "BCD 32", "Binary 32"};
inline constexpr const char* kSetPointKinds[] = {"BCD 16", "Binary 16", "BCD 32", "Binary 32"};

// Address listing: what the address database view shows and prints.
inline constexpr char kPrintJobName[] = "Kalvo";
inline constexpr char kPrintPageError[] = "Error Z001: Error in printing page. ";
inline constexpr char kProjectName[] = "Project Name :";
inline constexpr char kProjectPlc[] = "Project PLC(s)/Controller(s) :";
// "%1" takes the line number.
inline constexpr char kListingLine[] = "Line %1 :";
inline constexpr char kListingButtons[] = "Bit Write(Button's) :";
inline constexpr char kListingLeds[] = "Bit Read(LED's) :";
inline constexpr char kListingAnnunciator[] = "Bit Read (Annunciator Lights) :";
inline constexpr char kListingPasswordRegister[] = "PLC Register :";
inline constexpr char kListingLocalPassword[] = "Local Password :";
inline constexpr const char* kPrintedTableHeadings[] = {
    "Item", "Address", "Used in Message #", "Function", "Access Type", "Password"};
// The view's names of the panel-level items, line one to four first.
inline constexpr const char* kViewLineNames[] = {"Line one", "Line two", "Line three", "Line four"};
inline constexpr char kViewButtons[] = "Bit Write (Buttons)";
inline constexpr char kViewLeds[] = "Bit Read (LED's)";
inline constexpr char kViewAnnunciator[] = "Bit Read (Annunciator Lights)";
inline constexpr char kViewLocalPassword[] = "Local password:";
inline constexpr char kViewPasswordRegister[] = "PLC Password Register:";
inline constexpr const char* kViewTableHeadings[] = {"ITEM No.", "Address",     "Used in Message #",
                                                     "Function", "Access Type", "Password"};
inline constexpr char kLocalEntry[] = "Local";
inline constexpr char kFunctionData1[] = "Data 1";
inline constexpr char kFunctionDecimalPoint[] = "Decimal Point";
inline constexpr char kFunctionData2[] = "Data 2";
inline constexpr char kFunctionData3[] = "Data 3";
inline constexpr char kPasswordLocal[] = "LOCAL";
inline constexpr char kPasswordPlc[] = "PLC";
inline constexpr char kPasswordNone[] = "N/A";
// A set local password is never printed or shown in the clear.
inline constexpr char kHiddenPassword[] = "*****";

// Writing a PDF file; "%1" takes the path, "%2" the system's reason.
inline constexpr char kPdfSaveFailed[] = "Unable to save the PDF file %1 (%2)";

// The print commands' windows.
inline constexpr char kPanelsTab[] = "Panels";
inline constexpr char kAllPanels[] = "All panels";
inline constexpr char kAllPanelsTip[] =
    "Print the report of every panel, in port order, instead of the first panel only";
inline constexpr char kPreviewTitle[] = "Print Preview";

}  // namespace kalvo::report_texts
