#include "WorksheetDialog.h"
#include "CField.h"
#include "CWSBaseData.h"
#include "PpgWizardPage.h"
#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

WorksheetDialog::WorksheetDialog(const QString& title, QWidget* parent) : BaseDialog(title, parent)
{
    m_layout = new QVBoxLayout(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &WorksheetDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &WorksheetDialog::reject);
    m_layout->addWidget(buttons);
    afterCreateUI();
}

WorksheetDialog::~WorksheetDialog() = default;

void WorksheetDialog::addPage(PpgWizardPage* page)
{
    if (!page)
        return;
    m_pages.push_back(page);
    page->setParent(this);
}

void WorksheetDialog::prepare()
{
    if (m_prepared)
        return;
    m_prepared = true;
    int extraWidth = 0;
    int extraHeight = 0;
    if (m_pages.size() == 1) {
        m_layout->insertWidget(0, m_pages.front(), 1);
    } else if (!m_pages.empty()) {
        m_tabs = new QTabWidget(this);
        int n = 0;
        for (PpgWizardPage* page : m_pages) {
            ++n;
            m_tabs->addTab(page, page->title().isEmpty() ? tr("Page %1").arg(n) : page->title());
        }
        m_layout->insertWidget(0, m_tabs, 1);
    }
    for (PpgWizardPage* page : m_pages) {
        extraWidth = std::max(extraWidth, page->m_nExtraWidth);
        extraHeight = std::max(extraHeight, page->m_nExtraHeight);
        Snapshot s{page, {}};
        if (CWSBaseData* data = page->worksheetData()) {
            for (const CField* f : data->fields())
                s.values.push_back(f->toText());
        }
        m_snapshots.push_back(std::move(s));
        page->syncData();
    }
    resize(kBaseWidth + extraWidth, kBaseHeight + extraHeight);
}

void WorksheetDialog::showEvent(QShowEvent* event)
{
    prepare();
    BaseDialog::showEvent(event);
}

void WorksheetDialog::accept()
{
    prepare();
    for (PpgWizardPage* page : m_pages) {
        if (!page->validatePage()) {
            if (m_tabs)
                m_tabs->setCurrentWidget(page);
            return;
        }
    }
    BaseDialog::accept();
}

void WorksheetDialog::reject()
{
    for (const Snapshot& s : m_snapshots) {
        CWSBaseData* data = s.page->worksheetData();
        if (!data)
            continue;
        const auto& fields = data->fields();
        for (size_t i = 0; i < fields.size() && i < s.values.size(); ++i)
            fields[i]->fromText(s.values[i]);
    }
    BaseDialog::reject();
}
