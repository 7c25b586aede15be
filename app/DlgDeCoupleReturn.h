#pragma once
#include <QDialog>

class ReturnFileData;
namespace Ui {
class DlgDeCoupleReturn;
}

// Splits a coupled return: the user picks the person whose return is worked on; on OK that
// person becomes the single person 1 of the return and the other person's data is taken out.
class DlgDeCoupleReturn : public QDialog {
    Q_OBJECT
public:
    DlgDeCoupleReturn(ReturnFileData* taxReturn, QWidget* parent);
    ~DlgDeCoupleReturn() override;

private slots:
    void on_buttonBox_accepted();

private:
    Ui::DlgDeCoupleReturn* ui;
    ReturnFileData* m_pReturn;
};

// Keeps the person of that index (ReturnFileData::kPerson1 or kPerson2) as the single person
// 1 of a coupled return; the other person's data is freed and an empty person that shares the
// return's dependants takes the person 2 slot. Person 1 is made current.
void DeCoupleReturnData(ReturnFileData& data, int keptPerson);
