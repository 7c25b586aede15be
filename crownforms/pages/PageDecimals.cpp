#include "PageDecimals.h"
#include "DoubleLineEdit.h"

void setEntryDecimals(QWidget* page, std::initializer_list<const char*> prefixes, int decimals)
{
    for (DoubleLineEdit* entry : page->findChildren<DoubleLineEdit*>()) {
        const QString name = entry->objectName();
        for (const char* prefix : prefixes)
            if (name.startsWith(QLatin1String(prefix)))
                entry->m_decimals = decimals;
    }
}
