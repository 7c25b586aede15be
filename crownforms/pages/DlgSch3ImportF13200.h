#pragma once
#include <QDialog>
#include <QString>

namespace Ui {
class DlgSch3ImportF13200;
}

// "Import extra shares/trading": the comma-separated file of share trades, the columns of its
// five values (counted from 1, "0" for none) and whether the rows replace the extra share
// entries or follow them. The settings are read once the dialog closes with OK.
class DlgSch3ImportF13200 : public QDialog {
    Q_OBJECT
public:
    explicit DlgSch3ImportF13200(QWidget* parent);
    ~DlgSch3ImportF13200() override;

    QString fileName() const { return m_fileName; }
    QString sharesColumn() const { return m_shares; }
    QString nameColumn() const { return m_name; }
    QString proceedsColumn() const { return m_proceeds; }
    QString costBaseColumn() const { return m_costBase; }
    QString outlaysColumn() const { return m_outlays; }
    bool append() const { return m_append; }

public slots:
    void browseToGetFilename();
    void on_buttonBox_accepted();

private:
    Ui::DlgSch3ImportF13200* m_ui = nullptr;
    QString m_fileName;
    QString m_shares = QStringLiteral("0");
    QString m_name = QStringLiteral("0");
    QString m_proceeds = QStringLiteral("0");
    QString m_costBase = QStringLiteral("0");
    QString m_outlays = QStringLiteral("0");
    bool m_append = true;
};
