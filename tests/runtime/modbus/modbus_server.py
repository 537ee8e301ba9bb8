#!/usr/bin/python3
"""A serial line and a Modbus RTU server from pymodbus, for the tests and the
benchmark of the real-PLC test run. Run with Debian's /usr/bin/python3.

  modbus_server.py line [--baud N] [--pace]
      Makes a pair of linked pseudo-terminals, the line, and prints
      "ready PLC_END PANEL_END". The server opens PLC_END, the program under
      test PANEL_END. The line outlives the server, so a server can be stopped
      and started again on the same end while the panel end stays open. With
      --pace each direction carries bytes no faster than N baud would (11 bits
      a character: start, 8 data, parity or second stop, stop).
      Commands on standard input, one answer line each:
        bytes              -> "bytes TO_PLC TO_PANEL" (counted since start)
        garbage on|off     -> "ok"; while on, what the PLC sends is replaced by
                              noise of the same length
        settings           -> "settings BAUD STOPBITS" as the panel end's user
                              set them (a pseudo-terminal keeps no parity)

  modbus_server.py serve --port PLC_END [--baud N] [--slaves 1,2]
      Serves the slaves named on PLC_END: four tables of 65536 entries each,
      addressed from 0 as on the wire, all 0 at start. Prints "ready".
      Commands on standard input, one answer line each:
        set TABLE ADDRESS VALUE...   -> "ok"           (TABLE: co di ir hr)
        get TABLE ADDRESS [COUNT]    -> "values V..."
        refuse TABLE on|off          -> "ok"; while on, every access to that
                                        table answers "Illegal data address"
      Commands name slave 1 unless they start with "slave N ".

Both end on SIGTERM or when standard input closes.
"""

import argparse
import asyncio
import os
import random
import signal
import sys
import threading
import time
import termios
import tty

TABLES = ("co", "di", "ir", "hr")
BITS_PER_CHARACTER = 11


def reply(text):
    sys.stdout.write(text + "\n")
    sys.stdout.flush()


# ---- the line ----------------------------------------------------------------


class Line:
    def __init__(self, baud, pace):
        self.seconds_per_byte = BITS_PER_CHARACTER / baud if pace else 0.0
        self.lock = threading.Lock()
        self.counts = [0, 0]  # to the PLC, to the panel
        self.garbage = False
        self.plc_master, self.plc_slave = os.openpty()
        self.panel_master, self.panel_slave = os.openpty()
        # Raw both ways: no echo of a request while no server holds the end.
        # Holding the slave ends open keeps the masters from hanging up while
        # the server or the panel has closed its end.
        tty.setraw(self.plc_slave)
        tty.setraw(self.panel_slave)

    def pump(self, source, target, index):
        noise = random.Random(index)
        while True:
            try:
                data = os.read(source, 4096)
            except OSError:
                return
            if self.seconds_per_byte:
                time.sleep(len(data) * self.seconds_per_byte)
            with self.lock:
                self.counts[index] += len(data)
                garble = self.garbage and index == 1
            if garble:
                data = bytes(noise.randrange(256) for _ in data)
            try:
                os.write(target, data)
            except OSError:
                return

    def panel_settings(self):
        attributes = termios.tcgetattr(self.panel_slave)
        speeds = {getattr(termios, f"B{baud}"): baud
                  for baud in (1200, 2400, 4800, 9600, 19200, 38400)}
        stop_bits = 2 if attributes[2] & termios.CSTOPB else 1
        return f"{speeds.get(attributes[5], 0)} {stop_bits}"

    def run(self):
        for source, target, index in ((self.panel_master, self.plc_master, 0),
                                      (self.plc_master, self.panel_master, 1)):
            threading.Thread(target=self.pump, args=(source, target, index),
                             daemon=True).start()
        reply(f"ready {os.ttyname(self.plc_slave)} {os.ttyname(self.panel_slave)}")
        for command in sys.stdin:
            words = command.split()
            if words == ["bytes"]:
                with self.lock:
                    reply(f"bytes {self.counts[0]} {self.counts[1]}")
            elif words == ["settings"]:
                reply(f"settings {self.panel_settings()}")
            elif len(words) == 2 and words[0] == "garbage" and words[1] in ("on", "off"):
                with self.lock:
                    self.garbage = words[1] == "on"
                reply("ok")
            else:
                reply("error " + command.strip())


# ---- the server --------------------------------------------------------------


def make_slave_context():
    from pymodbus.datastore import ModbusSequentialDataBlock, ModbusSlaveContext

    class RefusableBlock(ModbusSequentialDataBlock):
        refused = False

        def validate(self, address, count=1):
            return not self.refused and super().validate(address, count)

    blocks = {name: RefusableBlock(0, [0] * 65536) for name in TABLES}
    return ModbusSlaveContext(zero_mode=True, **blocks), blocks


def serve_command(blocks_by_slave, command):
    words = command.split()
    slave = 1
    if len(words) >= 2 and words[0] == "slave":
        slave, words = int(words[1]), words[2:]
    if slave not in blocks_by_slave or len(words) < 3 or words[1] not in TABLES:
        return "error " + command.strip()
    block = blocks_by_slave[slave][words[1]]
    if words[0] == "set" and len(words) >= 4:
        block.setValues(int(words[2], 0), [int(v, 0) for v in words[3:]])
        return "ok"
    if words[0] == "get" and len(words) in (3, 4):
        count = int(words[3]) if len(words) == 4 else 1
        values = block.getValues(int(words[2], 0), count)
        return "values " + " ".join(str(int(v)) for v in values)
    if words[0] == "refuse" and len(words) == 3 and words[2] in ("on", "off"):
        block.refused = words[2] == "on"
        return "ok"
    return "error " + command.strip()


async def serve(args):
    from pymodbus.datastore import ModbusServerContext
    from pymodbus.server import StartAsyncSerialServer
    from pymodbus.transaction import ModbusRtuFramer

    contexts, blocks_by_slave = {}, {}
    for slave in (int(s) for s in args.slaves.split(",")):
        contexts[slave], blocks_by_slave[slave] = make_slave_context()
    server = await StartAsyncSerialServer(
        context=ModbusServerContext(slaves=contexts, single=False),
        # A pseudo-terminal carries no parity bit (it drops the setting), so
        # the server's end goes without one whatever the panel end asks for.
        framer=ModbusRtuFramer, port=args.port, baudrate=args.baud,
        parity="N", stopbits=1, bytesize=8,
        ignore_missing_slaves=True, defer_start=True)
    await server.start()

    loop = asyncio.get_running_loop()
    done = loop.create_future()

    def on_command():
        command = sys.stdin.readline()
        if not command:
            if not done.done():
                done.set_result(None)
            return
        reply(serve_command(blocks_by_slave, command))

    loop.add_reader(sys.stdin.fileno(), on_command)
    reply("ready")
    await done
    await server.shutdown()


def main():
    import logging
    # The exceptions a test asks for are no errors of the server's.
    logging.getLogger("pymodbus").setLevel(logging.CRITICAL)
    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
    parser = argparse.ArgumentParser()
    modes = parser.add_subparsers(dest="mode", required=True)
    line = modes.add_parser("line")
    line.add_argument("--baud", type=int, default=19200)
    line.add_argument("--pace", action="store_true")
    server = modes.add_parser("serve")
    server.add_argument("--port", required=True)
    server.add_argument("--baud", type=int, default=9600)
    server.add_argument("--slaves", default="1")
    args = parser.parse_args()
    if args.mode == "line":
        Line(args.baud, args.pace).run()
    else:
        asyncio.run(serve(args))


if __name__ == "__main__":
    main()
