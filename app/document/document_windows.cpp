/*
 * Keeps a list of open documents, each with the windows that show it, and ties their lifetimes
 * together. Creating or opening a project adds an entry, and createWindow hooks each window to the
 * close check and to windowGone. When a window is destroyed it leaves its entry, and the last one
 * to go takes the entry and its document along. The save question is put once per document, either
 * by its last window or beforehand by closeDocument or saveAllModified.
 */
#include "app/document/document_windows.h"

#include <algorithm>

#include "app/document/child_frame.h"
#include "app/document/kalvo_doc.h"
#include "app/frame/main_frame.h"
#include "common/file_identity.h"

namespace kalvo::app {

// Held through unique_ptr, so its address stays the same when entries_ grows; the activation
// handler in createWindow keeps a reference to it.
struct DocumentWindows::Entry {
    std::unique_ptr<CKalvoDoc> document;
    std::vector<CChildFrame*> frames;
    // Asked already: its windows close without asking again.
    bool closing = false;
};

DocumentWindows::DocumentWindows(AppServices& services, PanelCommands& commands,
                                 ProjectViewFactory views, CMainFrame& frame)
    : services_(services), commands_(commands), views_(std::move(views)), frame_(frame) {}

DocumentWindows::~DocumentWindows() {
    // The windows go with the main window; they must not call back here.
    for (auto& entry : entries_) {
        for (CChildFrame* child : entry->frames) child->disconnect(this);
    }
}

CChildFrame* DocumentWindows::newDocument(const std::string& path) {
    auto entry = std::make_unique<Entry>();
    entry->document = std::make_unique<CKalvoDoc>(services_);
    Entry& added = *entries_.emplace_back(std::move(entry));
    CChildFrame* child = createWindow(added);
    added.document->setFile(path);
    return child;
}

CChildFrame* DocumentWindows::openDocument(const std::string& path) {
    if (Entry* open = findOpen(path)) {
        CChildFrame* child = open->frames.front();
        frame_.activateProjectWindow(child);
        return child;
    }
    auto entry = std::make_unique<Entry>();
    entry->document = std::make_unique<CKalvoDoc>(services_);
    // The entry joins the list only after the file has opened, so a failure leaves no half-made
    // project behind.
    if (!entry->document->open(path)) return nullptr;
    Entry& added = *entries_.emplace_back(std::move(entry));
    return createWindow(added);
}

CChildFrame* DocumentWindows::newWindow(CKalvoDoc& document) {
    Entry* entry = find(document);
    if (!entry) return nullptr;
    return createWindow(*entry);
}

CChildFrame* DocumentWindows::createWindow(Entry& entry) {
    auto* child = new CChildFrame(*entry.document, commands_, views_);
    entry.frames.push_back(child);
    child->setCloseCheck([this, child] { return mayClose(child); });
    connect(child, &QObject::destroyed, this, [this, child] { windowGone(child); });
    // The screens keep no link to each other: a window shows what its
    // siblings changed when the user turns back to it.
    connect(child, &QMdiSubWindow::aboutToActivate, this, [child, &entry] {
        if (entry.frames.size() > 1 && child->view()) child->view()->showProjectAgain();
    });
    frame_.addProjectWindow(child);
    // The new window is already in the list here: size 1 means it is the document's first window,
    // size 2 or more an additional one.
    if (child->view()) child->view()->initialUpdate(entry.frames.size() == 1);
    return child;
}

// With two windows, closing one passes without a question because the size is 2. Once windowGone
// has removed it the size is 1, and closing the other calls saveModified.
bool DocumentWindows::mayClose(const CChildFrame* frame) {
    if (closingConfirmed_) return true;
    for (auto& entry : entries_) {
        const auto& frames = entry->frames;
        if (std::find(frames.begin(), frames.end(), frame) == frames.end()) continue;
        // Only the document's last window asks.
        return entry->closing || frames.size() > 1 || entry->document->saveModified();
    }
    return true;
}

// Runs on QObject::destroyed, when the CChildFrame part no longer exists, so the pointer may be
// compared but not used. Erasing the entry invalidates the iterator, hence the return straight
// after.
void DocumentWindows::windowGone(CChildFrame* frame) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        auto& frames = (*it)->frames;
        if (std::erase(frames, frame) == 0) continue;
        if (frames.empty()) entries_.erase(it);
        return;
    }
}

bool DocumentWindows::closeDocument(CKalvoDoc& document) {
    Entry* entry = find(document);
    if (!entry || !entry->document->saveModified()) return false;
    // Answering No leaves the document modified, so without this flag its last window would ask
    // again.
    entry->closing = true;
    // Closing the last window ends the entry, so work on a copy of the list.
    const std::vector<CChildFrame*> frames = entry->frames;
    for (CChildFrame* frame : frames) frame->close();
    return true;
}

DocumentWindows::Entry* DocumentWindows::find(const CKalvoDoc& document) {
    for (auto& entry : entries_) {
        if (entry->document.get() == &document) return entry.get();
    }
    return nullptr;
}

bool DocumentWindows::saveAllModified() {
    // The first refusal ends the round and leaves closingConfirmed_ false, so windows still ask
    // when closed. Documents without changes pass without a question.
    for (auto& entry : entries_) {
        if (!entry->document->saveModified()) return false;
    }
    closingConfirmed_ = true;
    return true;
}

DocumentWindows::Entry* DocumentWindows::findOpen(const std::string& path) {
    const QString key = fileIdentity(path);
    for (auto& entry : entries_) {
        if (!entry->document->pathName().empty() &&
            fileIdentity(entry->document->pathName()) == key) {
            return entry.get();
        }
    }
    return nullptr;
}

}  // namespace kalvo::app
