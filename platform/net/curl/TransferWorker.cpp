/*
 * Drives transfers on one worker thread through a libcurl multi handle: start() queues them under
 * the mutex, and each pass of run() adopts the queue, lets libcurl progress, reports finished
 * transfers and ends idle ones before sleeping in curl_multi_poll. Once m_stopping is set, every
 * transfer still running or queued is reported as cancelled.
 */
#include "platform/net/curl/TransferWorker.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace net::curl {

TransferWorker::TransferWorker() {
    ensureGlobalInit();
    m_multi.reset(curl_multi_init());
    m_wakeDescriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Started last, because run() reads m_multi and m_wakeDescriptor at once.
    m_thread = std::thread([this] { run(); });
}

TransferWorker::~TransferWorker() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    wake();
    m_thread.join();
    // Closed only after join(), since until then the worker may still be polling or draining it.
    if (m_wakeDescriptor >= 0)
        ::close(m_wakeDescriptor);
}

void TransferWorker::wake() {
    if (m_wakeDescriptor < 0) {
        curl_multi_wakeup(m_multi.get());
        return;
    }
    const std::uint64_t one = 1;
    while (::write(m_wakeDescriptor, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void TransferWorker::start(std::unique_ptr<CurlTransfer> transfer) {
    {
        std::lock_guard lock(m_mutex);
        if (!m_stopping) {
            m_incoming.push_back(std::move(transfer));
        }
    }
    // A moved-from unique_ptr is null, so a transfer still held here was refused because the
    // worker is stopping; it is cancelled outside the lock.
    if (transfer) {
        transfer->cancel();
        return;
    }
    wake();
}

void TransferWorker::run() {
    while (true) {
        adoptIncoming();
        int stillRunning = 0;
        curl_multi_perform(m_multi.get(), &stillRunning);
        finishCompleted();
        {
            std::lock_guard lock(m_mutex);
            // Checked after finishCompleted() so transfers that ended in this pass are reported
            // with their real result rather than as cancelled.
            if (m_stopping)
                break;
        }
        // Sleeps until a socket is ready, a libcurl timer or an idle limit is
        // due, or start() wakes it.
        curl_waitfd woken{.fd = m_wakeDescriptor, .events = CURL_WAIT_POLLIN, .revents = 0};
        const bool ownWake = m_wakeDescriptor >= 0;
        curl_multi_poll(m_multi.get(), ownWake ? &woken : nullptr, ownWake ? 1 : 0,
                        static_cast<int>(expireIdle().count()), nullptr);
        // One read resets the eventfd counter, so the next poll does not return at once.
        if (woken.revents) {
            std::uint64_t count = 0;
            while (::read(m_wakeDescriptor, &count, sizeof count) < 0 && errno == EINTR) {
            }
        }
    }

    for (auto& [handle, transfer] : m_running) {
        curl_multi_remove_handle(m_multi.get(), handle);
        transfer->cancel();
    }
    m_running.clear();
    // With m_stopping set, start() queues nothing more, so this swap takes the last incoming
    // transfers.
    std::vector<std::unique_ptr<CurlTransfer>> unstarted;
    {
        std::lock_guard lock(m_mutex);
        unstarted.swap(m_incoming);
    }
    for (auto& transfer : unstarted)
        transfer->cancel();
}

void TransferWorker::adoptIncoming() {
    std::vector<std::unique_ptr<CurlTransfer>> incoming;
    {
        std::lock_guard lock(m_mutex);
        incoming.swap(m_incoming);
    }
    for (auto& transfer : incoming) {
        CURL* handle = transfer->handle();
        if (curl_multi_add_handle(m_multi.get(), handle) != CURLM_OK) {
            transfer->finish(CURLE_FAILED_INIT);
            continue;
        }
        m_running.emplace(handle, std::move(transfer));
    }
}

void TransferWorker::finishCompleted() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi.get(), &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // The handle and result are copied first because libcurl frees the message when the handle
        // is removed.
        CURL* handle = message->easy_handle;
        CURLcode result = message->data.result;
        curl_multi_remove_handle(m_multi.get(), handle);
        auto found = m_running.find(handle);
        if (found == m_running.end())
            continue;
        auto transfer = std::move(found->second);
        m_running.erase(found);
        transfer->finish(result);
    }
}

std::chrono::milliseconds TransferWorker::expireIdle() {
    using namespace std::chrono;
    const auto now = CurlTransfer::Clock::now();
    // Capped at one second; ceil rounds up, so a deadline 2.3 ms away waits 3 ms rather than
    // waking early and looping.
    milliseconds wait(1000);
    for (auto it = m_running.begin(); it != m_running.end();) {
        const auto deadline = it->second->idleDeadline();
        if (deadline > now) {
            wait = std::min(wait, ceil<milliseconds>(deadline - now));
            ++it;
            continue;
        }
        curl_multi_remove_handle(m_multi.get(), it->first);
        auto transfer = std::move(it->second);
        it = m_running.erase(it);
        transfer->finishIdle();
    }
    return std::max(wait, milliseconds(1));
}

} // namespace net::curl
