#include "CT1ComboBox.h"
#include "DependantTexts.h"
#include "AddressTables.h"
#include "GlobalTables.h"
#include <QCoreApplication>
#include <QSignalBlocker>

CT1ComboBox::CT1ComboBox(QWidget* parent) : StyledComboBox(parent) {}

void CT1ComboBox::loadProvRange(int first, int last)
{
    const QSignalBlocker blocker(this);
    clear();
    for (int code = first; code <= last; ++code) {
        if (const GlobalProvInfoRow* row = GlobalTables::provRow(code))
            addItem(QString::fromUtf8(row->name), code);
    }
    setCurrentIndex(-1);
}

void CT1ComboBox::LoadProvs() { loadProvRange(PROV_AB, PROV_YT); }

void CT1ComboBox::LoadProvForNonResi() { loadProvRange(PROV_NR14, PROV_NR16); }

void CT1ComboBox::LoadProvsPlus1() { loadProvRange(0, PROV_YT); }

void CT1ComboBox::loadCodedTexts(const char* const texts[], int count)
{
    const QSignalBlocker blocker(this);
    clear();
    for (int code = 0; code < count; ++code)
        addItem(QCoreApplication::translate("CT1ComboBox", texts[code]), code);
    setCurrentIndex(-1);
}

void CT1ComboBox::LoadRelationships() { loadCodedTexts(globalRelationships, globalRelationshipsCount); }

void CT1ComboBox::LoadInfirmTypes() { loadCodedTexts(globalInfirmTypes, globalInfirmTypesCount); }

void CT1ComboBox::LoadSKGraduateRententionProgramType()
{
    static const char* const types[] = {"", QT_TRANSLATE_NOOP("CT1ComboBox", "1 - Maximum $3,600"),
                                        QT_TRANSLATE_NOOP("CT1ComboBox", "2 - Maximum $7,680"),
                                        QT_TRANSLATE_NOOP("CT1ComboBox", "3 - Maximum $18,000"),
                                        QT_TRANSLATE_NOOP("CT1ComboBox", "4 - Maximum $24,000")};
    loadCodedTexts(types, int(sizeof types / sizeof types[0]));
}
namespace {

// Rows 1 on of a table whose rows carry a name, each item with its row as data.
template <class Row>
void loadTableRows(CT1ComboBox& box, const Row* rows, int count)
{
    const QSignalBlocker blocker(&box);
    box.clear();
    for (int row = 1; row < count; ++row)
        box.addItem(QString::fromUtf8(rows[row].name), row);
    box.setCurrentIndex(-1);
}

} // namespace

void CT1ComboBox::LoadCountries() { loadTableRows(*this, Global_Countries_Info, Global_Countries_Num); }

void CT1ComboBox::LoadUSStates() { loadTableRows(*this, Global_USStates_Info, Global_USStates_Num); }

void CT1ComboBox::SetCurSelData(int code) { setCurrentIndex(findData(code)); }

int CT1ComboBox::curSelData() const
{
    const QVariant d = currentData();
    bool ok = false;
    const int code = d.toInt(&ok);
    return ok ? code : -1;
}

void CT1ComboBox::LoadTaxForms(unsigned char, const std::list<unsigned int>& formTypes, const CString& filter)
{
    const QString wanted = QString(filter).trimmed();
    for (unsigned int type : formTypes) {
        const GlobalFormInfoRow* row = GlobalTables::formRow(int(type));
        const QString caption = row && row->caption ? QString::fromUtf8(row->caption) : QStringLiteral("Form %1").arg(type);
        const QString name = row && row->shortName ? QString::fromUtf8(row->shortName) : QString();
        if (!wanted.isEmpty() && !caption.contains(wanted, Qt::CaseInsensitive)
            && !name.contains(wanted, Qt::CaseInsensitive))
            continue;
        addItem(caption, type);
    }
}
