#pragma once
#include <QDialog>
#include <QString>

namespace Ui {
class DlgFilingResult;
}

// The report of one filing run: an overview, the tax authority's message as HTML, a short
// text and a link that opens a local log file with the system's handler.
class DlgFilingResult : public QDialog {
    Q_OBJECT
public:
    DlgFilingResult(const QString& title, QWidget* parent);
    ~DlgFilingResult() override;

    // Replaces all four texts.
    void SetContent(const QString& overview, const QString& details, const QString& bottom, const QString& filePath);

private:
    Ui::DlgFilingResult* ui;
};
