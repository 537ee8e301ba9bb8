#pragma once

// Dexmor: what every PLC driver plug-in needs alike — the serial-setting codes,
// the standard list contents, number parsing and formatting with fixed
// messages, BCD and checksum arithmetic, and a message box that can be silenced.

#include <cstdint>

#if defined(_WIN32)
#if defined(DEXMOR_BUILDING)
#define DEXMOR_API __declspec(dllexport)
#else
#define DEXMOR_API __declspec(dllimport)
#endif
#else
#define DEXMOR_API __attribute__((visibility("default")))
#endif

class QComboBox;

enum BAUD_ENUM { BAUD_1200 = 0, BAUD_2400, BAUD_4800, BAUD_9600, BAUD_19200, BAUD_38400 };
enum PARITY_ENUM { PARITY_NONE = 0, PARITY_ODD, PARITY_EVEN };
enum STOP_ENUM { STOP_ONE = 0, STOP_TWO };
enum DATA_ENUM { DATA_SEVEN = 0, DATA_EIGHT };
enum PLCCHECKSUM_TYPE { CHECKSUM_BCC = 0, CHECKSUM_CRC };
enum RS232_422_485 { INTERFACE_RS232 = 0, INTERFACE_RS422, INTERFACE_RS485 };
enum CONTROL_RTS { CONTROL_RTS_NO = 0, CONTROL_RTS_YES };
enum REQUIRE_CTS { REQUIRE_CTS_NO = 0, REQUIRE_CTS_YES };
enum DATA_TYPE { DT_SIGNED = 0, DT_UNSIGNED, DT_BCD, DT_HEX, DT_OCTAL };
enum DATA_SIZE { DS_WORD = 0, DS_DOUBLE_WORD };

// Message-box style words: one icon and one button set, or'ed together.
enum : unsigned {
    VY_MB_OK = 0x00,
    VY_MB_OKCANCEL = 0x01,
    VY_MB_YESNOCANCEL = 0x03,
    VY_MB_YESNO = 0x04,
    VY_MB_ICONSTOP = 0x10,
    VY_MB_ICONQUESTION = 0x20,
    VY_MB_ICONEXCLAMATION = 0x30,
    VY_MB_ICONINFORMATION = 0x40,
    VY_MB_BUTTON_MASK = 0x0F,
    VY_MB_ICON_MASK = 0xF0,
};
// Answers, as the classic message box numbers them.
enum : int { VY_IDOK = 1, VY_IDCANCEL = 2, VY_IDYES = 6, VY_IDNO = 7 };

class DEXMOR_API CDexmor {
public:
    CDexmor();
    CDexmor(const CDexmor&) = default;
    CDexmor& operator=(const CDexmor&) = default;
    virtual ~CDexmor();

    // When false every message box of this object is suppressed.
    bool m_bShowMessages;

    unsigned char ConvertBaudrateEnumtoUnsignedChar(BAUD_ENUM value) const;
    BAUD_ENUM ConvertUnsignedChartoBaudEnum(unsigned char code) const;
    unsigned char ConvertParityEnumtoUnsignedChar(PARITY_ENUM value) const;
    PARITY_ENUM ConvertUnsignedChartoParityEnum(unsigned char code) const;
    unsigned char ConvertRS232EnumtoUnsignedChar(RS232_422_485 value) const;
    RS232_422_485 ConvertUnsignedChartoRS232Enum(unsigned char code) const;
    unsigned char ConvertStopEnumtoUnsignedChar(STOP_ENUM value) const;
    STOP_ENUM ConvertUnsignedChartoStopEnum(unsigned char code) const;
    unsigned char ConvertDataEnumtoUnsignedChar(DATA_ENUM value) const;
    DATA_ENUM ConvertUnsignedChartoDataEnum(unsigned char code) const;
    unsigned char ConvertChecksumEnumtoUnsignedChar(PLCCHECKSUM_TYPE value) const;
    PLCCHECKSUM_TYPE ConvertUnsignedChartoChecksumEnum(unsigned char code) const;
    unsigned char ConvertControlRTSEnumtoUnsignedChar(CONTROL_RTS value) const;
    CONTROL_RTS ConvertUnsignedChartoControlRTSEnum(unsigned char code) const;
    unsigned char ConvertRequireCTSEnumtoUnsignedChar(REQUIRE_CTS value) const;
    REQUIRE_CTS ConvertUnsignedChartoRequireCTSEnum(unsigned char code) const;

    void InsertParityinCombo(QComboBox* list) const;
    void InsertStopbitsinCombo(QComboBox* list) const;
    void InsertDatabitsInCombo(QComboBox* list) const;
    void InsertChecksumTypeInCombo(QComboBox* list) const;
    void InsertRS232422485inComboBox(QComboBox* list) const;
    void InsertAndSelectBaudrateinCombo(QComboBox* list, BAUD_ENUM selected);
    BAUD_ENUM GetBaudrateFromCombo(QComboBox* list) const;
    void RemoveUnwantedBaudRates(QComboBox* list) const;

    // 16-bit parse. For DT_SIGNED the output is an int32_t, otherwise a uint16_t.
    bool StringtoValue(const char* text, void* output, DATA_TYPE type, const char* context);
    // 32-bit parse. For DT_SIGNED the output is an int32_t, otherwise a uint32_t.
    bool StringtoLongValue(const char* text, void* output, DATA_TYPE type, const char* context);
    // The buffer must hold MaxNumberDigits + 2 characters.
    void ValuetoString(char* buffer, uint16_t value, DATA_TYPE type) const;
    void LongValuetoString(char* buffer, uint32_t value, DATA_TYPE type) const;
    int32_t MaxNumberDigits(DATA_TYPE type, DATA_SIZE size) const;

    uint32_t BCDToBinary(uint32_t bcd) const;
    uint32_t BinaryToBCD(uint32_t binary) const;
    // Type 1: CRC-16/XMODEM; type 2: BCC (low byte XOR, high byte its complement).
    void CalculateChecksum(unsigned char type, const unsigned char* data, uint16_t length,
                           uint16_t* output) const;

    bool IsPLCConvertible(unsigned char mfgA, unsigned char modelA, unsigned char mfgB,
                          unsigned char modelB) const;
    void DisplayDLLErrorStrings(int32_t errorNumber);

    int VyAfxMessageBox(const char* text, unsigned style = VY_MB_OK, unsigned helpContext = 0);
    int VyAfxMessageBox(unsigned stringId, unsigned style = VY_MB_OK, unsigned helpContext = 0);
};

extern "C" {

// Where every message of Dexmor and the plug-ins goes. The handler returns the
// answer (VY_IDOK, VY_IDYES, ...). Without a handler messages go to stderr and
// the answer is VY_IDOK.
typedef int (*DexmorMessageHandler)(void* context, const char* text, unsigned style);

DEXMOR_API bool IsConvertiblePLC(unsigned char mfgA, unsigned char modelA, unsigned char mfgB,
                                 unsigned char modelB);
DEXMOR_API void DexmorSetMessageHandler(DexmorMessageHandler handler, void* context);
// Shows a message whatever any object's show-messages member says; the
// plug-ins' attribute-file errors use it.
DEXMOR_API int DexmorShowMessage(const char* text, unsigned style);

// Where the plug-ins' Help buttons go: the host may show a help file's topic
// itself (the desktop program shows its own pages). Without a handler
// DexmorShowHelp answers false and the plug-in opens the file its own way.
typedef void (*DexmorHelpHandler)(void* context, const char* helpFile, int32_t topic);
DEXMOR_API void DexmorSetHelpHandler(DexmorHelpHandler handler, void* context);
DEXMOR_API bool DexmorShowHelp(const char* helpFile, int32_t topic);

typedef bool (*IsConvertiblePLCFn)(unsigned char, unsigned char, unsigned char, unsigned char);
typedef void (*DexmorSetMessageHandlerFn)(DexmorMessageHandler, void*);
typedef void (*DexmorSetHelpHandlerFn)(DexmorHelpHandler, void*);
}

#define DEXMOR_SYM_IS_CONVERTIBLE "IsConvertiblePLC"
#define DEXMOR_SYM_SET_MESSAGE_HANDLER "DexmorSetMessageHandler"
#define DEXMOR_SYM_SET_HELP_HANDLER "DexmorSetHelpHandler"
