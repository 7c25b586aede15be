#include "TaxForm_T778New_tab1.h"
#include "CT1ComboBox.h"
#include "DependantInfoStruct.h"
#include "MyEvent.h"
#include "StyledCheckBox.h"
#include "TaxData_T778New.h"
#include "WST778EarnedIncome_tab1.h"
#include "ui_TaxForm_T778New_tab1.h"

TaxForm_T778New_tab1::TaxForm_T778New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T778New_tab1)
{
    m_ui->setupUi(this);
    connect(m_ui->btnSYNC_CCEXP_INFO, &QPushButton::clicked, this, &TaxForm_T778New_tab1::onBtnCopyDepInfo);
    connect(m_ui->btnEDIT_DEP_INFO, &QPushButton::clicked, this, &TaxForm_T778New_tab1::onBtnEditDepInfo);
}

TaxForm_T778New_tab1::~TaxForm_T778New_tab1() { delete m_ui; }

void TaxForm_T778New_tab1::AssociateFormData()
{
    auto* t778 = qobject_cast<TaxData_T778New*>(form());
    if (!t778)
        return;
    const DependantInfoStruct* deps = t778->GetDepInfo();
    for (int n = 1; n <= kRows; ++n) {
        // The status boxes show what the dependant's record says; the form fills them.
        for (const char* box : {"fld_kid_disabled_%1", "fld_kid_infirm_%1"})
            if (auto* check = findChild<StyledCheckBox*>(QString::fromLatin1(box).arg(n)))
                check->setEnabled(false);
        for (const char* list : {"fld_idxFullInfoDep_%1", "fld_idxDep_%1"}) {
            auto* children = findChild<CT1ComboBox*>(QString::fromLatin1(list).arg(n));
            if (!children)
                continue;
            if (deps) {
                deps->FillComboBox(children, nullptr);
            } else {
                // Without the return's dependants a row can only say "none".
                children->clear();
                children->setItemData(children->AddString(QString()), 0);
            }
        }
    }
    m_ui->fld_6_a->setLineId(kEarnedIncomeWorksheet);
    // Weeks and numbers of children are whole numbers.
    for (int n = 1; n <= kRows; ++n)
        if (auto* weeks = findChild<DoubleLineEdit*>(QStringLiteral("fld_kid_weeks_%1").arg(n)))
            weeks->m_decimals = 0;
    for (DoubleLineEdit* count : {m_ui->fld_1_a, m_ui->fld_2_a, m_ui->fld_3_a})
        count->m_decimals = 0;
    SameNameBindingPage::AssociateFormData();

    MyEvent ask(EventAskCoupled, 0);
    ask.ignore();
    m_ui->btnSYNC_CCEXP_INFO->setEnabled(sendToReceiver(&ask) && ask.isAccepted());
}

PpgWizardPage* TaxForm_T778New_tab1::getWorksheetEditDlg(int line, long, QString& title)
{
    auto* t778 = qobject_cast<TaxData_T778New*>(form());
    if (line != kEarnedIncomeWorksheet || !t778)
        return nullptr;
    title = tr("Earned (Work) Income Worksheet");
    return new WST778EarnedIncome_tab1(&t778->m_wsEarnedIncome, t778, this);
}

void TaxForm_T778New_tab1::onBtnCopyDepInfo()
{
    MyEvent copy(EventCopyToSpouse, 0);
    sendToReceiver(&copy);
}

void TaxForm_T778New_tab1::onBtnEditDepInfo()
{
    MyEvent edit(EventEditDependants, 0);
    sendToReceiver(&edit);
}
