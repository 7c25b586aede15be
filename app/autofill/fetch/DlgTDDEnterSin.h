#pragma once
#include <QDialog>
#include <QList>
#include <list>
#include <string>

class QLineEdit;
namespace Ui {
class DlgTDDEnterSin;
}

// The SINs of an auto-fill request, up to ten, each checked before the dialog accepts.
class DlgTDDEnterSin : public QDialog {
    Q_OBJECT
public:
    DlgTDDEnterSin(std::list<std::string>* sinList, QWidget* parent);
    ~DlgTDDEnterSin() override;

    void accept() override;
    // The ten line edits, edtSin01 first.
    const QList<QLineEdit*>& sinEdits() const { return m_edits; }

private:
    Ui::DlgTDDEnterSin* ui;
    std::list<std::string>* m_sinList;
    QList<QLineEdit*> m_edits;
};
