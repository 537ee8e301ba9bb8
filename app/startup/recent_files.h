#pragma once

#include <QObject>
#include <string>
#include <vector>

namespace kalvo::app {

// The four most recently opened or saved project files, newest first, kept
// in the per-user store ("Recent File List", "File1".."File4").
class RecentFiles : public QObject {
    Q_OBJECT
  public:
    static constexpr std::size_t kCapacity = 4;

    explicit RecentFiles(QObject* parent = nullptr);

    const std::vector<std::string>& paths() const { return paths_; }
    // Moves `path` to the front (adding it when new).
    void add(const std::string& path);
    // Drops a file that could not be opened from the list.
    void remove(const std::string& path);

  signals:
    void changed();

  private:
    void store();

    std::vector<std::string> paths_;
};

}  // namespace kalvo::app
