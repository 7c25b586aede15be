#include "ThreadTDDGetData.h"
#include "TddWebService.h"

ThreadTDDGetData::ThreadTDDGetData(TddWebService* client, QObject* parent) : QThread(parent), m_client(client)
{
}

void ThreadTDDGetData::run()
{
    // The listener has set the busy flag before starting the thread.
    try {
        m_client->fetchData();
    } catch (...) {
    }
    m_client->clearBusy();
}
