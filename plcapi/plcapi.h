/* The contract between Kalvo and its PLC driver plug-ins.
 *
 * Everything here is plain C so that a plug-in built by another compiler (or
 * another C++ standard library) can still be loaded: records hold fixed-size
 * zero-terminated buffers and fixed-width numbers, never C++ objects.
 *
 * The encoded-address block of PLC_ADDRESS_INFO is allocated by the plug-in with
 * malloc() and freed by the host with free(); host and plug-ins therefore share
 * one C runtime (the platform's shared one: glibc on Linux, the UCRT on Windows).
 */
#ifndef KALVO_PLCAPI_H
#define KALVO_PLCAPI_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define PLC_EXPORT __declspec(dllexport)
#define PLC_CALL __cdecl
#else
#define PLC_EXPORT __attribute__((visibility("default")))
#define PLC_CALL
#endif

/* Room for every text field of the records below, terminator included. */
#define PLC_TEXT_SIZE 128
/* The buffers the host hands to ReBuildAddress. */
#define PLC_REBUILD_BUFFER_SIZE 200
/* Length of the identity header of an attribute file; the block length follows. */
#define PLC_ATR_HEADER_SIZE 32
#define PLC_ATR_LENGTH_OFFSET 32
#define PLC_ATR_BLOCK_OFFSET 34

typedef unsigned char PLC_BOOL; /* 0 or 1 */

typedef struct PLC_DETAILS {
    char displayName[PLC_TEXT_SIZE];
    char driverImageName[PLC_TEXT_SIZE]; /* base name of the panel-side image (.plx) */
    uint8_t mfgCode;
    uint8_t modelCode;
    uint8_t protocolCode;
    char mfgName[PLC_TEXT_SIZE];
    char modelName[PLC_TEXT_SIZE];
    char protocolName[PLC_TEXT_SIZE];
    char helpFileName[PLC_TEXT_SIZE];
    int32_t addressHelpContext;
    int32_t dialogHelpContext;
    int32_t encodedAddressLength; /* 5, 6 or 7 */
    int32_t sizeValue2;
    int32_t sizeValue3;
    int32_t sizeValue4;
    int32_t sizeValue5;
    uint8_t flag1;
    uint8_t flag2;
    uint8_t flag3;
} PLC_DETAILS;

/* Fields marked "driver" are written by ValidatePlc; the others belong to the host. */
typedef struct PLC_ADDRESS_INFO {
    uint8_t* encodedAddress;  /* driver: malloc'ed block of the encoded address length */
    int32_t readOnly;         /* driver */
    int32_t bitAddress;       /* driver */
    int32_t valid;            /* driver */
    void* hostText;           /* host: the host's text object; plug-ins never touch it */
    int32_t addressType;      /* driver (Allen-Bradley plug-ins only) */
    uint16_t fileNumber;      /* driver (Allen-Bradley plug-ins only) */
    uint16_t elementNumber;   /* driver (Allen-Bradley plug-ins only) */
    uint8_t bitNumber;        /* driver (Allen-Bradley plug-ins only); 255 = none */
    void* projectPlc;         /* host: link to the owning project's PLC choice */
} PLC_ADDRESS_INFO;

/* Access types the host asks for. */
enum { PLC_ACCESS_READ_WRITE = 0, PLC_ACCESS_READ_ONLY = 1, PLC_ACCESS_WRITE_ONLY = 2 };

/* The fourteen exports, by name. */
#define PLC_SYM_NAME "Plc_Name"
#define PLC_SYM_MFG_CODE "Plc_Mfg_Code"
#define PLC_SYM_MODEL_CODE "Plc_Model_Code"
#define PLC_SYM_PROTOCOL_CODE "Plc_Protocol_code"
#define PLC_SYM_DETAILS "PlcDetails"
#define PLC_SYM_VALIDATE "ValidatePlc"
#define PLC_SYM_VALIDATE_SILENT "ValidatePlcWithOutMsg"
#define PLC_SYM_REBUILD "ReBuildAddress"
#define PLC_SYM_REBUILD_SILENT "ReBuildAddressWithOutMsg"
#define PLC_SYM_ATR_EXISTS "IsAtrFileExist"
#define PLC_SYM_ATR_MATCHES "IsAtrFileMatchingWithPLCDll"
#define PLC_SYM_ATR_CREATE_DEFAULT "CreateAtrFileWithDefaultAttributes"
#define PLC_SYM_LAUNCH "LaunchObject"
#define PLC_SYM_LAUNCH_KALVO "LaunchObjectKalvo"
/* Beyond the fourteen: optional, the host does without it. */
#define PLC_SYM_DESCRIBE_ATTRIBUTES "DescribeAttributes"

/* Plc_Name is a zero-terminated char array of PLC_TEXT_SIZE, composed at load time;
 * the three codes are uint8_t variables. */
typedef void(PLC_CALL* PlcDetailsFn)(PLC_DETAILS* details);
typedef PLC_BOOL(PLC_CALL* ValidatePlcFn)(PLC_ADDRESS_INFO* info, char* text, int32_t access,
                                          int32_t kind, PLC_BOOL checkAccess, PLC_BOOL checkKind);
typedef PLC_BOOL(PLC_CALL* ReBuildAddressFn)(PLC_ADDRESS_INFO* info, char* out, char* spare);
/* IsAtrFileExist, IsAtrFileMatchingWithPLCDll, CreateAtrFileWithDefaultAttributes,
 * LaunchObject and LaunchObjectKalvo: a UTF-8 path the callee copies. */
typedef PLC_BOOL(PLC_CALL* AtrPathFn)(const char* path);
/* DescribeAttributes: the settings an attribute file image holds, by the names
 * the plug-in's settings dialog gives them, as zero-terminated text of lines
 * "name<TAB>value<LF>" in `out` (`size` bytes). False when `out` is too small. */
typedef PLC_BOOL(PLC_CALL* DescribeAttributesFn)(const uint8_t* attributes, int32_t length,
                                                 char* out, int32_t size);

#ifdef __cplusplus
}
#endif

#endif /* KALVO_PLCAPI_H */
