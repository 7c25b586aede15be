#pragma once
#include "BaseDialog.h"
#include <QString>
#include <list>

struct ValidationGroup;
class Ui_DlgValidationMsgs;

// The result of a validation run: one tab per person, titled with the person's name, listing
// the person's messages grouped by form or slip under section headings.
class DlgValidationMsgs : public BaseDialog {
    Q_OBJECT
public:
    explicit DlgValidationMsgs(QWidget* parent);
    ~DlgValidationMsgs() override;

    // Replaces the tabs by the first person's and, when both is set, the second person's.
    void SetMessages(const QString& title1, const std::list<ValidationGroup>& groups1, bool both,
                     const QString& title2, const std::list<ValidationGroup>& groups2);
    void AddPersonTab(const QString& title, const std::list<ValidationGroup>& groups);

private:
    Ui_DlgValidationMsgs* ui;
};
