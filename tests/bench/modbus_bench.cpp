// A test run against a real PLC, measured: the real-PLC memory (libmodbus)
// polls the largest text panel's points (300 addresses, 256 registers in a
// row, Tavlin's V2000 up) from a pymodbus RTU server over a pseudo-terminal
// pair paced at 19200 baud (8E1: 11 bits a character). For a few settings
// of Poll Time and Registers per Message it prints:
//   - requests per poll, the time between polls against the Poll Time, and
//     the share of the line's capacity the polling uses (every byte both
//     ways x 11 bits / 19200 over a window);
//   - the time from a register change in the server (the moment the change
//     is sent, at a random moment of the poll cycle) to the new value in the
//     memory, which is what the display shows next: median and worst.
// Not a test: nothing here fails on a figure.
#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "../runtime/modbus/modbus_peer.h"
#include "bench_figures.h"
#include "drivers/kit/layout_c.h"
#include "drivers/tavlin/tavlin_codes.h"
#include "maximal_project.h"
#include "model/project.h"
#include "model/project_document.h"
#include "plchost/driver_catalog.h"
#include "plchost/plc_manager.h"
#include "runtime/modbus/line_settings.h"
#include "runtime/modbus/modbus_plc_memory.h"
#include "runtime/modbus/read_plan.h"
#include "runtime/run_program.h"
#include "staged_host.h"

namespace kalvo::bench {
namespace {

namespace fs = std::filesystem;
namespace layout = drivers::layout_c;
using namespace std::chrono_literals;

constexpr int kBaud = 19200;
constexpr double kBitsPerCharacter = 11;
constexpr auto kWindow = 6s;
constexpr int kChanges = 15;

struct Setting {
    std::uint8_t registersCode;  // 0..3: 4, 16, 32, 64 registers per request
    std::uint8_t pollTenths;
};
constexpr Setting kSettings[] = {{3, 0}, {3, 5}, {3, 10}, {1, 5}, {0, 10}};

std::string octalV(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "V%05o", 02000 + n);
    return text;
}

// The maximal project on Tavlin, saved and opened again so that every
// address has the plug-in's encoded block; the points of its first panel's
// test run.
std::vector<PlcPoint> maximalPoints(StagedHost& host, const DriverEntry& tavlin,
                                    TVyProjectPlc& plc) {
    TVyProjectPlc choice{tavlin.name, tavlin.path, 6, {}};
    TVyPlcManager2(tavlin.path, host.ui).defaultAttributes(choice);
    const fs::path folder = fs::temp_directory_path() / "kalvo-modbus-bench";
    fs::create_directories(folder);
    const std::string path = (folder / "maximal.kvx").string();
    ProjectDocument source(host.ui, &host.services);
    fillMaximalProject(*source.project(),
                       MaximalPlc{choice.name, choice.path, 6, choice.attributes, octalV});
    ProjectDocument opened(host.ui, &host.services);
    if (!source.save(path) || !opened.open(path)) return {};
    fs::remove_all(folder);
    plc = opened.project()->plc();
    const RunProgram::Made made =
        RunProgram::make(*opened.project(), opened.project()->panels().front()->port(), host.ui);
    if (!made.program) {
        std::printf("the test run would not start: %s\n", made.error.c_str());
        return {};
    }
    return made.program->points();
}

std::size_t requestsPerPoll(const std::vector<PlcPoint>& points, const TVyProjectPlc& plc) {
    const ModbusLineSettings settings = lineSettingsFrom(plc.attributes);
    std::vector<std::pair<PointId, ModbusSpan>> wanted;
    for (PointId id = 0; id < points.size(); ++id) {
        wanted.emplace_back(id, *modbusSpanOf(ModbusDialect::Tavlin, points[id], settings.slave));
    }
    return planReads(wanted, settings.registersPerRequest, settings.bitsPerRequest).size();
}

void measure(test::ModbusPeer& peer, const std::vector<PlcPoint>& points, TVyProjectPlc plc,
             const Setting& setting) {
    plc.attributes[layout::kBaud] = BAUD_19200;
    plc.attributes[layout::kRegisters] = setting.registersCode;
    plc.attributes[layout::kPollTime] = setting.pollTenths;
    const ModbusLineSettings settings = lineSettingsFrom(plc.attributes);
    ModbusPlcMemory::Opening opening = ModbusPlcMemory::open(points, plc, peer.panelEnd());
    if (!opening.memory) {
        std::printf("could not open the line: %s\n", opening.error.c_str());
        return;
    }
    PlcMemory& memory = *opening.memory;
    std::vector<PointId> all;
    for (PointId id = 0; id < points.size(); ++id) all.push_back(id);
    memory.setWanted(all);
    const bool filled = test::eventually([&] {
        return std::all_of(all.begin(), all.end(), [&](PointId id) { return memory.read(id); });
    });

    const auto [toPlcBefore, toPanelBefore] = peer.lineBytes();
    const auto windowStart = Clock::now();
    std::this_thread::sleep_for(kWindow);
    const auto [toPlcAfter, toPanelAfter] = peer.lineBytes();
    const double seconds = std::chrono::duration<double>(Clock::now() - windowStart).count();
    const double bytes =
        static_cast<double>(toPlcAfter - toPlcBefore + toPanelAfter - toPanelBefore);
    const std::size_t perPoll = requestsPerPoll(points, plc);
    // Every read request is 8 bytes on the wire.
    const double polls = static_cast<double>(toPlcAfter - toPlcBefore) / 8.0 / perPoll;

    // A change waits for a random moment of the poll cycle, as a PLC's does.
    std::mt19937 random(7);
    const auto cycle = std::max<std::chrono::milliseconds>(settings.pollTime, 400ms);
    std::uniform_int_distribution<int> phase(0, static_cast<int>(cycle.count()));
    std::vector<double> delays;
    for (int change = 1; change <= kChanges; ++change) {
        std::this_thread::sleep_for(std::chrono::milliseconds(phase(random)));
        const PointId point = static_cast<PointId>(change * 37) % points.size();
        const int address = modbusSpanOf(ModbusDialect::Tavlin, points[point], 1)->start;
        // Never a value the register held before, in any setting.
        static std::uint32_t lastValue = 1000;
        const std::uint32_t value = ++lastValue;
        const auto start = Clock::now();
        peer.set("hr", address, {static_cast<int>(value)});
        if (!test::eventually([&] { return memory.read(point) == value; }, 20s)) break;
        delays.push_back(millisecondsSince(start));
    }
    const Figures delay = summarise(delays);
    std::printf(
        "Poll Time %.1f s, %d registers per request: %s%zu requests a poll, a poll every %.0f ms, "
        "line use %.0f %%; change to memory: median %.0f ms, worst %.0f ms (%zu changes)\n",
        setting.pollTenths / 10.0, settings.registersPerRequest,
        filled ? "" : "(not every point came) ", perPoll, polls > 0 ? seconds * 1000 / polls : 0.0,
        100.0 * bytes * kBitsPerCharacter / (kBaud * seconds), delay.median,
        delays.empty() ? 0.0 : *std::max_element(delays.begin(), delays.end()), delays.size());
}

}  // namespace

int run(const std::string& stage) {
    StagedHost host(stage);
    const DriverEntry* tavlin = host.discovery.catalog().find(tavlin::kMfgCode, tavlin::kModelCode);
    if (!tavlin) {
        std::fprintf(stderr, "no Tavlin plug-in in %s/dll\n", stage.c_str());
        return 1;
    }
    TVyProjectPlc plc;
    const std::vector<PlcPoint> points = maximalPoints(host, *tavlin, plc);
    if (points.empty()) return 1;
    test::ModbusPeer peer(kBaud);
    peer.startServer("1");
    std::printf("maximal VyQuad panel on Tavlin: %zu points, paced pseudo-terminal at %d baud\n",
                points.size(), kBaud);
    for (const Setting& setting : kSettings) measure(peer, points, plc, setting);
    return 0;
}

}  // namespace kalvo::bench

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return kalvo::bench::run(KALVO_BENCH_STAGE_DIR);
}
