#include "ThreadTDDGetWebAuth.h"
#include "TddWebService.h"

ThreadTDDGetWebAuth::ThreadTDDGetWebAuth(TddWebService* client, QObject* parent) : QThread(parent), m_client(client)
{
}

void ThreadTDDGetWebAuth::run()
{
    // The starter has set the busy flag, so that no call-back can start a fetch meanwhile;
    // the sign-in clears it before the browser opens, and from then on the data thread may
    // hold it, so it is not touched again here.
    try {
        if (m_client->stageRequest() == 0 && !m_client->stopRequested()) {
            m_client->openSignInPage();
            return;
        }
    } catch (...) {
    }
    m_client->clearBusy();
}
