// The standard contents of the plug-ins' settings lists. The entry order is the
// code: the plug-ins turn a selection index straight into an enumeration value.
#include <QComboBox>
#include <iterator>

#include "dexmor/baud_table.h"
#include "dexmor/dexmor.h"
#include "dexmor/dexmor_texts.h"
#include "dexmor/list_texts.h"

namespace {

// 1200 and 38400 are not offered: the panels do not run at those rates.
constexpr const char* kOfferedBaudTexts[] = {"2400", "4800", "9600", "19200"};

template <std::size_t N>
void fill(QComboBox* list, const char* const (&entries)[N]) {
    if (!list) return;
    list->clear();
    for (const char* entry : entries) list->addItem(QString::fromLatin1(entry));
}

}  // namespace

void CDexmor::InsertParityinCombo(QComboBox* list) const {
    fill(list, dexmor::kParityTexts);
}

void CDexmor::InsertStopbitsinCombo(QComboBox* list) const {
    fill(list, dexmor::kStopBitsTexts);
}

void CDexmor::InsertDatabitsInCombo(QComboBox* list) const {
    fill(list, dexmor::kDataBitsTexts);
}

void CDexmor::InsertChecksumTypeInCombo(QComboBox* list) const {
    fill(list, dexmor::kChecksumTexts);
}

void CDexmor::InsertRS232422485inComboBox(QComboBox* list) const {
    fill(list, dexmor::kInterfaceTexts);
}

void CDexmor::InsertAndSelectBaudrateinCombo(QComboBox* list, BAUD_ENUM selected) {
    int index = -1;
    if (list) {
        list->clear();
        for (const char* text : kOfferedBaudTexts) list->addItem(QString::fromLatin1(text));
        const auto wanted = static_cast<unsigned>(selected);
        if (wanted < static_cast<unsigned>(dexmor::kBaudTextCount)) {
            index = list->findText(QString::fromLatin1(dexmor::kBaudTexts[wanted]),
                                   Qt::MatchExactly | Qt::MatchCaseSensitive);
        }
        if (index < 0 && list->count() > 0) index = 0;
        if (index >= 0) list->setCurrentIndex(index);
    }
    // Only a list that cannot hold entries gets here.
    if (index < 0) VyAfxMessageBox(dexmor::texts::kBaudNotSelected, VY_MB_OK);
}

BAUD_ENUM CDexmor::GetBaudrateFromCombo(QComboBox* list) const {
    constexpr BAUD_ENUM kUnknown = BAUD_19200;
    if (!list || list->count() == 0) return kUnknown;
    const int index = list->currentIndex() < 0 ? 0 : list->currentIndex();
    const QByteArray text = list->itemText(index).toLatin1();
    for (int baud = 0; baud < dexmor::kBaudTextCount; ++baud) {
        if (text == dexmor::kBaudTexts[baud]) return static_cast<BAUD_ENUM>(baud);
    }
    return kUnknown;
}

void CDexmor::RemoveUnwantedBaudRates(QComboBox*) const {
    // Nothing to do: InsertAndSelectBaudrateinCombo never offers 1200 or 38400.
}
