#pragma once

// Every kalvoctl command, one line each: name, the function in its own
// command_<name>.cpp, and its usage line.
#define KALVO_CLI_COMMANDS(X)                                                              \
    X("plcs", runPlcs, "plcs")                                                             \
    X("address", runAddress, "address --plc MFG:MODEL [--type 0..3] [--access 0..2] TEXT") \
    X("check", runCheck, "check PROJECT.kvx")                                              \
    X("write", runWrite,                                                                   \
      "write PROJECT.kvx --port P [--port P2 ...] [--panel-port N] [--trace FILE] "        \
      "[--log FILE.csv]")                                                                  \
    X("read", runRead, "read PROJECT.kvx --port P [--trace FILE]")                         \
    X("verify", runVerify, "verify PROJECT.kvx --port P [--panel-port N] [--trace FILE]")  \
    X("info", runInfo, "info --port P")                                                    \
    X("clear", runClear, "clear --port P")                                                 \
    X("firmware", runFirmware, "firmware FILE.hex --port P [--trace FILE]")                \
    X("convert", runConvert,                                                               \
      "convert PROJECT.kvx --plc MFG:MODEL [--map FILE.map] [--log FILE] [--out FILE]")    \
    X("report", runReport,                                                                 \
      "report PROJECT.kvx --pdf OUT.pdf [--landscape] [--all-panels] [--mono]")            \
    X("addresses", runAddresses, "addresses PROJECT.kvx [--panel-port N] [--pdf OUT.pdf]") \
    X("messages", runMessages,                                                             \
      "messages export PROJECT.kvx [--panel-port N] [--out FILE.csv]\n"                    \
      "messages import PROJECT.kvx FILE.csv [--panel-port N] [--replace] [--out FILE.kvx]") \
    X("diff", runDiff, "diff A.kvx B.kvx")                                                 \
    X("show", runShow, "show PROJECT.kvx")                                                 \
    X("simulate", runSimulate,                                                             \
      "simulate PROJECT.kvx [--panel-port N] [--script FILE] [--plc-port DEVICE]")
