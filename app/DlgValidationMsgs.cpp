#include "DlgValidationMsgs.h"
#include "GlobalTables.h"
#include "ValidationGroup.h"
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const char kTitleColour[] = "#ff3566";
constexpr int kPoints = 12;

QString translated(const char* text) { return QCoreApplication::translate("DlgValidationMsgs", text); }

QString heading(int kind)
{
    switch (kind) {
    case ValidationGroup::Form:
        return QStringLiteral("------- Tax Forms -------");
    case ValidationGroup::Slip:
        return QStringLiteral("------- Tax Slips -------");
    case ValidationGroup::Return:
        return QStringLiteral("------- Cross Tax Forms Validation -------");
    case ValidationGroup::Spouse:
        return QStringLiteral("------- Spouse-Return Validation -------");
    default:
        return QString();
    }
}

QString groupTitle(const ValidationGroup& group, int count)
{
    const char* name = nullptr;
    if (group.nKind == ValidationGroup::Form)
        name = GlobalTables::formCaption(group.nTypeId);
    else if (group.nKind == ValidationGroup::Slip)
        name = GlobalTables::slipCaption(group.nTypeId);
    else
        return QString();
    return QStringLiteral("[%1] - %2 errors found").arg(QString::fromUtf8(name ? name : ""), QString::number(count));
}
} // namespace

// The dialog's layout, built in code.
class Ui_DlgValidationMsgs {
public:
    QVBoxLayout* verticalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* lblSummary = nullptr;
    QTabWidget* tabPeople = nullptr;
    QWidget* tab_1 = nullptr;
    QWidget* tab_2 = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("DlgValidationMsgs"));
        dialog->resize(712, 585);
        QFont font = dialog->font();
        font.setPointSize(kPoints);
        dialog->setFont(font);
        verticalLayout_2 = new QVBoxLayout(dialog);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout = new QVBoxLayout();
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        lblSummary = new QLabel(dialog);
        lblSummary->setObjectName(QStringLiteral("lblSummary"));
        lblSummary->setWordWrap(true);
        verticalLayout->addWidget(lblSummary);
        tabPeople = new QTabWidget(dialog);
        tabPeople->setObjectName(QStringLiteral("tabPeople"));
        tab_1 = new QWidget();
        tab_1->setObjectName(QStringLiteral("tab_1"));
        tabPeople->addTab(tab_1, QString());
        tab_2 = new QWidget();
        tab_2->setObjectName(QStringLiteral("tab_2"));
        tabPeople->addTab(tab_2, QString());
        verticalLayout->addWidget(tabPeople);
        verticalLayout_2->addLayout(verticalLayout);
        buttonBox = new QDialogButtonBox(dialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
        verticalLayout_2->addWidget(buttonBox);
        retranslateUi(dialog);
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(translated("Validation Result"));
        lblSummary->setText(
            translated("There are validation errors. Click tax payer's name tab to display detail errors."));
        tabPeople->setTabText(tabPeople->indexOf(tab_1), translated("tax payer name"));
        tabPeople->setTabText(tabPeople->indexOf(tab_2), translated("Tab 2"));
    }
};

DlgValidationMsgs::DlgValidationMsgs(QWidget* parent)
    : BaseDialog(translated("Validation Result"), parent), ui(new Ui_DlgValidationMsgs)
{
    ui->setupUi(this);
    afterCreateUI();
}

DlgValidationMsgs::~DlgValidationMsgs() { delete ui; }

void DlgValidationMsgs::SetMessages(const QString& title1, const std::list<ValidationGroup>& groups1, bool both,
                                    const QString& title2, const std::list<ValidationGroup>& groups2)
{
    // The design-time tabs go with the rest: only the persons' tabs show.
    while (ui->tabPeople->count() > 0) {
        QWidget* page = ui->tabPeople->widget(0);
        ui->tabPeople->removeTab(0);
        page->deleteLater();
    }
    AddPersonTab(title1, groups1);
    if (both)
        AddPersonTab(title2, groups2);
}

void DlgValidationMsgs::AddPersonTab(const QString& title, const std::list<ValidationGroup>& groups)
{
    auto* area = new QScrollArea(this);
    auto* list = new QListWidget(area);
    QFont font = list->font();
    font.setPointSize(kPoints);
    list->setFont(font);
    if (groups.empty()) {
        list->addItem(translated("There are no validation errors found in this return, Please check spouse's side."));
    } else {
        int lastHeading = 0;
        for (const ValidationGroup& group : groups) {
            const int count = int(group.messages.size());
            if (count < 1)
                continue;
            const QString head = heading(group.nKind);
            if (!head.isEmpty() && lastHeading != group.nKind) {
                list->addItem(head);
                lastHeading = group.nKind;
            }
            const QString title = groupTitle(group, count);
            if (!title.isEmpty()) {
                auto* item = new QListWidgetItem(title, list);
                item->setForeground(QBrush(QColor(QLatin1String(kTitleColour))));
            }
            int number = 0;
            for (const CString& message : group.messages)
                list->addItem(QStringLiteral("%1 - %2").arg(QStringLiteral("%1").arg(++number, 2), QString(message)));
            list->addItem(QString());
        }
    }
    area->setWidgetResizable(true);
    area->setWidget(list);
    ui->tabPeople->addTab(area, title);
}
