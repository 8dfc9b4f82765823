#pragma once

#include "platform/net/curl/CurlHandles.h"
#include "platform/net/curl/CurlTransfer.h"

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace net::curl {

// The session's serial queue: one worker thread that drives every transfer of
// the session through one libcurl multi handle, so transfers run side by side
// (a silent server holds up no other request) and share its connection cache.
class TransferWorker {
public:
    TransferWorker();
    // Reports every transfer that has not finished as cancelled.
    ~TransferWorker();

    // Safe from any thread; the transfer starts on the worker at once.
    void start(std::unique_ptr<CurlTransfer> transfer);

    TransferWorker(const TransferWorker&) = delete;
    TransferWorker& operator=(const TransferWorker&) = delete;

private:
    void run();
    // Wakes the worker from its wait.
    void wake();
    void adoptIncoming();
    void finishCompleted();
    // Ends the transfers that went without data for their idle limit and
    // returns how long the worker may wait before the next one is due.
    std::chrono::milliseconds expireIdle();

    MultiHandle m_multi;
    // Written to wake the worker: lighter than libcurl's own wake-up (a
    // socket pair that the worker drains with two reads). None where the
    // system gives no event descriptor; libcurl's then.
    int m_wakeDescriptor = -1;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<CurlTransfer>> m_incoming;
    bool m_stopping = false;
    // Touched by the worker thread only.
    std::map<CURL*, std::unique_ptr<CurlTransfer>> m_running;
    std::thread m_thread;
};

} // namespace net::curl
