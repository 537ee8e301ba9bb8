/*
 * Locates, reads and rewrites the project files the model tests run on, below the folder that
 * KALVO_MODEL_FIXTURES fixes at build time. Files are read and written in binary, because
 * replaceLine matches on the CR LF pairs and a round trip must not alter them. A file that cannot
 * be opened or a line that is not found throws, so a test stops instead of running on the wrong
 * input.
 */
#include "fixtures.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kalvo::test {

std::string fixturePath(const std::string& relative) {
    return std::string(KALVO_MODEL_FIXTURES) + "/" + relative;
}

std::string readFixture(const std::string& relative) {
    std::ifstream in(fixturePath(relative), std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + relative);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> goodFixtures() {
    // The names are relative to good/, which the caller has to prepend.
    return {"model1.kvx",        "model2.kvx",          "model3_passwords.kvx",
            "model4.kvx",        "model5_setpoint.kvx", "multi_panel.kvx",
            "tag_name_mode.kvx", "decimal_points.kvx",  "markers_fe_fd_only.kvx",
            "local_folders.kvx"};
}

void installFixturePlcs(FakePlcServices& services) {
    const std::string dll = "C:\\Program Files\\Kalvo\\dll\\";
    services.install(1, 9, "Allen-Bradley SLC 500 DF1(Full Duplex) - Rev A", dll + "Orvane");
    services.install(1, 4, "Allen-Bradley SLC 500/MicroLogix DF1(Half Duplex) - Rev A",
                     dll + "Pellix");
    services.install(1, 8, "Allen-Bradley MicroLogix DF1(Full Duplex) - Rev A", dll + "Surrat");
    services.install(31, 3, "Koyo DirectLOGIC Modbus RTU - Rev B", dll + "Tavlin");
    services.install(34, 1, "Korvo Control Runtime Modbus RTU - Rev C", dll + "Korvo");
}

std::string writeTagNameProject(const std::string& folder, const std::string& mapPath) {
    const std::string bytes =
        replaceLine(readFixture("good/tag_name_mode.kvx"), "C:\\Kalvo\\Project\\plant.map",
                    mapPath.empty() ? fixturePath("good/plant.map") : mapPath);
    const std::string path = folder + "/tag_name_mode.kvx";
    // The temporary stream closes at the end of this statement, so the bytes are flushed before
    // the path is handed to another process.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string replaceLine(std::string bytes, const std::string& from, const std::string& to) {
    // The line ends around the needle make it match a whole line, not part of one. A first line,
    // or a last line without CR LF, is therefore not found.
    const std::string needle = "\r\n" + from + "\r\n";
    const auto at = bytes.find(needle);
    if (at == std::string::npos) throw std::runtime_error("no line " + from);
    // Skips the leading CR LF: in "a\r\nmap\r\nb" the needle for "map" is found at 1 and the
    // replacement starts at 3, leaving both line ends in place.
    bytes.replace(at + 2, from.size(), to);
    return bytes;
}

}  // namespace kalvo::test
