#include "WSAdoptionExpense_tab1.h"
#include "BaseTaxPage.h"
#include "DataWSAdoptionExpense.h"

WSAdoptionExpense_tab1::WSAdoptionExpense_tab1(DataWSAdoptionExpense* data, CTaxData_Form* form, BaseTaxPage* parent)
    : WorksheetLinesPage(data, form, parent, tr("Adoption expenses"))
{
    setObjectName(QStringLiteral("WSAdoptionExpense_tab1"));
    // The page needs room for the lines of six children.
    m_nExtraHeight = 200;
    if (!data)
        return;
    for (int child = 1; child <= DataWSAdoptionExpense::kChildren; ++child) {
        const bool first = child == 1;
        DataWSAdoptionExpense::Child* more = first ? nullptr : &data->m_moreChildren[child - 2];
        const std::string suffix = first ? std::string() : "_" + std::to_string(child);
        auto name = [&suffix](const char* base) { return QString::fromLatin1(base) + QString::fromStdString(suffix); };
        addSubheading(tr("Child %1").arg(child));
        addTextLine(tr("Name of the child"), first ? data->fld_adopt_childname : more->name, name("fld_adopt_childname"));
        addAmountLine(tr("Eligible adoption expenses"), first ? data->fld_adopt_expenses : more->expenses,
                      name("fld_adopt_expenses"), false);
        addAmountLine(tr("Reimbursements received"), first ? data->fld_adopt_reimbursed : more->reimbursed,
                      name("fld_adopt_reimbursed"), false);
        addAmountLine(tr("Expenses less reimbursements"), first ? data->fld_adopt_net : more->net, name("fld_adopt_net"), true);
        addAmountLine(tr("Part claimed by the other adoptive parent"), first ? data->fld_adopt_otherparent : more->otherParent,
                      name("fld_adopt_otherparent"), false);
        addAmountLine(tr("Adoption expenses claimed for the child"), first ? data->fld_adopt_result : more->result,
                      name("fld_adopt_result"), true);
    }
    addAmountLine(tr("Total adoption expenses"), data->fld_adopt_total, QStringLiteral("fld_adopt_total"), true);
}
