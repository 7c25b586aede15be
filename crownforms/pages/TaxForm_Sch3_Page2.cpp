#include "TaxForm_Sch3_Page2.h"
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "DlgSch3ExtraShares.h"
#include "DlgSch3ImportF13200.h"
#include "FormkitCsv.h"
#include "FormkitMessages.h"
#include "TaxData_Sch3.h"
#include "ui_TaxForm_Sch3_Page2.h"
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <cmath>
#include <new>

TaxForm_Sch3_Page2::TaxForm_Sch3_Page2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Sch3_Page2::TaxForm_Sch3_Page2(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_Sch3_Page2::setupLayout()
{
    Ui::TaxForm_Sch3_Page2 ui;
    ui.setupUi(this);
    for (CT1ComboBox* list : findChildren<CT1ComboBox*>())
        list->LoadProvs();
    ui.fld_ws_moreentry_num->m_decimals = 0;  // a count of entries
    connect(ui.btnChangeExtraEntries, &QPushButton::clicked, this, &TaxForm_Sch3_Page2::onViewExtraShares);
    connect(ui.btnImportEntries, &QPushButton::clicked, this, &TaxForm_Sch3_Page2::onImportShares);
}

void TaxForm_Sch3_Page2::removeAllExtraShares(TaxData_Sch3& sch3)
{
    sch3.fld_moreentry_num = 0;
    sch3.fld_ws_moreentry_num = 0.0;
    sch3.FreeMoreEquityEntries();
    GetDataFromDoc();
    CalcFormData(nullptr);
}

void TaxForm_Sch3_Page2::onViewExtraShares()
{
    auto* sch3 = dynamic_cast<TaxData_Sch3*>(m_form);
    if (!sch3)
        return;
    PutDataToDoc();
    const int current = sch3->extraRowCount();
    const double typed = sch3->fld_ws_moreentry_num.value;
    auto keepCurrent = [&] {
        sch3->fld_ws_moreentry_num = double(current);
        GetDataFromDoc();
    };
    if (!std::isfinite(typed) || typed >= kMostEntries + 1.0) {
        // A number typed by mistake (a share price, an account number) makes no entries.
        showInformation(tr("Extra Shares"),
                        tr("At most %1 extra share entries can be entered; the entries stay as they were.")
                            .arg(kMostEntries));
        keepCurrent();
        return;
    }
    int requested = int(std::trunc(typed));
    if (requested < 0) {
        sch3->fld_ws_moreentry_num = 0.0;
        if (current <= 0) {
            removeAllExtraShares(*sch3);
            return;
        }
        requested = 0;
    }
    if (requested < current
        && !gMsgQuestion("Please click 'Yes' to confirm deleting some extra share entries?", "Extra Shares")) {
        keepCurrent();
        return;
    }
    if (requested == 0) {
        removeAllExtraShares(*sch3);
        return;
    }
    try {
        sch3->AllocateMoreEquityEntries(requested);
    } catch (const std::bad_alloc&) {
        showInformation(tr("Extra Shares"),
                        tr("There is not enough memory for %1 extra share entries; the entries stay as they were.")
                            .arg(requested));
        keepCurrent();
        return;
    }
    GetDataFromDoc();
    {
        DlgSch3ExtraShares dialog(sch3, window());
        dialog.exec();
    }
    CalcFormData(nullptr);
}

void TaxForm_Sch3_Page2::onImportShares()
{
    auto* sch3 = dynamic_cast<TaxData_Sch3*>(m_form);
    if (!sch3)
        return;
    DlgSch3ImportF13200 dialog(window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString file = dialog.fileName();
    if (file.isEmpty() || !QFileInfo(file).exists()) {
        gMsgWarning("Selected import file doesn't exist!", "Error");
        return;
    }
    // Only the first rows are taken: a file beyond any list of trades is not read at all.
    std::string content;
    if (QFileInfo(file).size() > kMostImportBytes || !loadFileToString(file, content)) {
        gMsgWarning("Selected import file CANNOT be read!", "Error");
        return;
    }
    Sch3ShareImport::Columns columns;
    columns.shares = Sch3ShareImport::columnOf(dialog.sharesColumn());
    columns.name = Sch3ShareImport::columnOf(dialog.nameColumn());
    columns.proceeds = Sch3ShareImport::columnOf(dialog.proceedsColumn());
    columns.costBase = Sch3ShareImport::columnOf(dialog.costBaseColumn());
    columns.outlays = Sch3ShareImport::columnOf(dialog.outlaysColumn());
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const Sch3ShareImport::Result result = Sch3ShareImport::apply(*sch3, content, columns, dialog.append());
    QGuiApplication::restoreOverrideCursor();
    switch (result) {
    case Sch3ShareImport::Imported:
        CalcFormData(nullptr);
        GetDataFromDoc();
        return;
    case Sch3ShareImport::NoRows:
        gMsgWarning("The selected file holds no rows to import; the extra entries stay as they were.", "Error");
        return;
    case Sch3ShareImport::TooManyEntries:
        gMsgWarning(CString(tr("At most %1 extra share entries can be entered; the entries stay as they were.")
                                .arg(kMostEntries)),
                    "Error");
        return;
    case Sch3ShareImport::OutOfMemory:
        gMsgWarning("There is not enough memory for the imported entries; the entries stay as they were.", "Error");
        return;
    }
}
