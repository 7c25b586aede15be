#pragma once
#include "TddWebService.h"
#include <QDialog>
#include <QMutex>
#include <QString>
#include <list>
#include <string>

class QTimer;
class TddHttpServer;
namespace Ui {
class DlgTDDProgressWait;
}

// The progress of one auto-fill fetch, from the stage request to the saved data or the
// failure. The workers report numbered steps; a timer on the GUI thread shows the latest one
// and ends the dialog on a final step. The caller reads recordCount() after it closed.
class DlgTDDProgressWait : public QDialog, public TddProgressSink {
    Q_OBJECT
public:
    static constexpr const char* kFailedText = "Error happened in Auto-fill My Return, please try again later.";

    DlgTDDProgressWait(int kind, std::list<std::string>* sinList, QWidget* parent);
    ~DlgTDDProgressWait() override;

    // TddProgressSink, from any thread.
    void setStatus(int code, int detail) override;
    std::list<std::string> sinList() const override;
    void setRecordCount(int count) override;

    int recordCount() const;
    int step() const;
    QString statusText() const;
    QString shownStatus() const;
    QString failureDetail() const;

public slots:
    void timerTimeout();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void fail(int detail);
    void finishLater(int result);

    Ui::DlgTDDProgressWait* ui;
    QTimer* m_timer;
    std::list<std::string>* m_sinList;
    short m_kind;
    mutable QMutex m_lock;
    int m_step = 0;
    int m_detail = 0;
    QString m_statusText;
    int m_recordCount = 0;
    int m_shownStep = -1;
    bool m_started = false;
    bool m_ending = false;
    TddHttpServer* m_server = nullptr;
};
