#include "AFR_Data.h"
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

AFR_Data::AFR_Data(const CString* report, QWidget* parent)
    : PpgWizardPage(nullptr, nullptr, parent), m_report(report)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AFR_Data"));
    resize(885, 547);
    QFont pageFont = font();
    pageFont.setPointSize(12);
    setFont(pageFont);
    auto* vbox = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    vbox->addLayout(grid);
    m_lblTitle = new QLabel(QStringLiteral("View Auto-fill My Return Tax Data"), this);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = pageFont;
    bold.setBold(true);
    m_lblTitle->setFont(bold);
    grid->addWidget(m_lblTitle, 0, 1, 1, 3);
    m_topupInfo = new QLabel(
        QStringLiteral("To Auto-fill My Return with this data, open a return file which has this identical S.I.N. first."),
        this);
    m_topupInfo->setObjectName(QStringLiteral("TopupInfo"));
    m_topupInfo->setWordWrap(true);
    grid->addWidget(m_topupInfo, 2, 2, 1, 2);
    m_txtTaxData = new QPlainTextEdit(this);
    m_txtTaxData->setObjectName(QStringLiteral("txtTaxData"));
    m_txtTaxData->setReadOnly(true);
    grid->addWidget(m_txtTaxData, 3, 2, 1, 1);
    if (m_report)
        m_txtTaxData->appendHtml(QString(*m_report));
}

AFR_Data::~AFR_Data() = default;
