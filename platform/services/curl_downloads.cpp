/*
 * Runs transfers on one worker thread around a libcurl multi handle. Callers queue jobs and
 * cancellations under a mutex and wake the worker, which takes both lists, starts the jobs, drives
 * libcurl and records each end in the shared state map that callers read. Once taken from the
 * queue, a job belongs to the worker alone. Files are written under a temporary name and renamed
 * only after the close and any hash check succeed.
 */
#include <curl/curl.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "platform/services/downloads.hpp"

namespace platform {
namespace {

struct Job {
    TransferId id = no_transfer;
    std::string url;
    TransferLimits limits;
    std::optional<FileFolder> folder;  // set for a file transfer
    std::string name, temp_name;
    std::optional<std::string> sha1;
    class CurlDownloads* owner = nullptr;
    // The worker's side.
    CURL* easy = nullptr;
    std::FILE* out = nullptr;
    std::string body;
    std::size_t written = 0;
    bool over_limit = false;
    bool write_failed = false;

    // The easy handle must already be off the multi handle when a job that was added to it dies,
    // so the worker removes it first on each path.
    ~Job() {
        if (out) std::fclose(out);
        if (easy) curl_easy_cleanup(easy);
    }
    bool to_file() const { return folder.has_value(); }
    // Closes before removing, since some systems will not delete an open file, and clears `out` so
    // that the destructor does not close it again.
    void drop_temp_file() {
        if (out) std::fclose(out);
        out = nullptr;
        if (to_file()) folder->remove(temp_name);
    }
};

TransferFault fault_of(CURLcode code, const Job& job) {
    switch (code) {
    case CURLE_HTTP_RETURNED_ERROR:
    case CURLE_FILE_COULDNT_READ_FILE:
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return TransferFault::refused;
    case CURLE_FILESIZE_EXCEEDED:
        return TransferFault::too_large;
    case CURLE_OPERATION_TIMEDOUT:
        return TransferFault::too_slow;
    case CURLE_WRITE_ERROR:
        // libcurl reports a write error whenever on_data takes fewer bytes than it was given;
        // over_limit tells a passed limit from a failed disk write.
        return job.over_limit ? TransferFault::too_large : TransferFault::file_error;
    default:
        return TransferFault::unreachable;
    }
}

class CurlDownloads final : public Downloads {
public:
    CurlDownloads() {
        static std::once_flag curl_ready;
        // libcurl's global set-up is for the whole process, so it runs once however many services
        // are made, and before the first multi handle.
        std::call_once(curl_ready, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
    }
    ~CurlDownloads() override {
        {
            std::lock_guard<std::mutex> hold(mutex_);
            stopping_ = true;
        }
        // The worker uses multi_ until it returns, so it must be woken and joined before the
        // handle is cleaned up. The lock is released first because the worker needs it to see
        // stopping_.
        if (worker_.joinable()) {
            curl_multi_wakeup(multi_);
            worker_.join();
        }
        for (auto& job : incoming_) job->drop_temp_file();
        curl_multi_cleanup(multi_);
    }

    TransferId fetch_file(const std::string& url, const FileFolder& folder, const std::string& name,
                          const TransferLimits& limits, std::optional<std::string> sha1) override {
        auto job = std::make_unique<Job>();
        job->url = url;
        job->limits = limits;
        job->folder = folder;
        job->name = name;
        job->sha1 = std::move(sha1);
        return submit(std::move(job));
    }

    TransferId fetch_text(const std::string& url, const TransferLimits& limits) override {
        auto job = std::make_unique<Job>();
        job->url = url;
        job->limits = limits;
        return submit(std::move(job));
    }

    std::optional<TransferState> state(TransferId id) const override {
        std::lock_guard<std::mutex> hold(mutex_);
        auto it = states_.find(id);
        if (it == states_.end()) return std::nullopt;
        // The caller gets a copy made under the lock, body included, so the worker can go on
        // changing the entry.
        return it->second;
    }

    void cancel(TransferId id) override {
        {
            std::lock_guard<std::mutex> hold(mutex_);
            // Erasing the id here is what stops a finished download from being renamed into place,
            // even before the worker reads the queue. An id that has already ended is queued too,
            // and the worker simply finds no job for it. busy() stays true until the worker has
            // dropped a running job.
            if (!states_.erase(id) && !let_go_.erase(id)) return;
            cancelled_.push_back(id);
        }
        curl_multi_wakeup(multi_);
    }

    void let_go(TransferId id) override {
        std::lock_guard<std::mutex> hold(mutex_);
        auto it = states_.find(id);
        if (it == states_.end()) return;
        // Only a running transfer needs remembering, so that complete() still puts its file in
        // place and cancel() can still reach it; an ended one is just forgotten.
        if (it->second.phase == TransferPhase::in_progress) let_go_.insert(id);
        states_.erase(it);
    }

    bool busy() const override {
        std::lock_guard<std::mutex> hold(mutex_);
        return running_ > 0;
    }

    // Called by libcurl on the worker thread.
    static size_t on_data(char* data, size_t size, size_t count, void* user) {
        Job& job = *static_cast<Job*>(user);
        const size_t n = size * count;
        // Counts the bytes that really arrive, whatever size the server announced. With a limit of
        // 100 and 90 written, a piece of 16 is refused whole, while one of 10 just fits.
        if (job.written + n > job.limits.max_bytes) {
            job.over_limit = true;
            return 0;
        }
        if (job.out) {
            if (std::fwrite(data, 1, n, job.out) != n) return 0;
        }
        else job.body.append(data, n);
        job.written += n;
        return n;
    }
    static int on_progress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        Job& job = *static_cast<Job*>(user);
        job.owner->report_progress(job.id, total, now);
        return 0;
    }

private:
    TransferId submit(std::unique_ptr<Job> job) {
        job->owner = this;
        TransferId id = no_transfer;
        {
            std::lock_guard<std::mutex> hold(mutex_);
            id = job->id = next_id_++;
            // The id keeps two transfers to the same name from sharing a temporary file: "a.png"
            // as transfer 7 is written to "a.png.7.part".
            if (job->to_file()) job->temp_name = job->name + "." + std::to_string(job->id) + ".part";
            states_[job->id] = TransferState{};
            ++running_;
            incoming_.push_back(std::move(job));
            // Started under the lock, so two callers cannot both start a worker; the new thread
            // waits for the mutex before it looks at the queue.
            if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
        }
        curl_multi_wakeup(multi_);
        return id;
    }

    void report_progress(TransferId id, curl_off_t total, curl_off_t now) {
        // This runs inside curl_multi_perform on the worker, so the worker must not hold the mutex
        // around that call: it is not recursive and would deadlock.
        std::lock_guard<std::mutex> hold(mutex_);
        auto it = states_.find(id);
        if (it == states_.end() || it->second.phase != TransferPhase::in_progress) return;
        it->second.content_length = total;
        it->second.received = now;
    }

    bool start(Job& job) {
        if (job.to_file()) {
            const std::filesystem::path temp = job.folder->path_of(job.temp_name);
            // The final name is checked now as well, so that an unusable one fails before anything
            // is downloaded.
            if (temp.empty() || job.folder->path_of(job.name).empty()) return false;
            job.out = std::fopen(temp.c_str(), "wb");
            if (!job.out) return false;
        }
        job.easy = curl_easy_init();
        if (!job.easy) return false;
        CURL* e = job.easy;
        curl_easy_setopt(e, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // A redirect may lead only to a web address; a file link works only when asked for
        // directly.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        // Without this an error page would arrive as a successful body and be saved as the file;
        // with it, a status of 400 or more ends as `refused`.
        curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
        // Keeps libcurl from using signals for its timeouts, which does not mix with several
        // threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.limits.max_bytes));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, job.limits.connect_timeout_ms);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, job.limits.total_timeout_ms);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, job.limits.floor_bytes_per_second);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, job.limits.stall_seconds);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlDownloads::on_data);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &job);
        // libcurl calls the progress function only when this is switched off.
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &CurlDownloads::on_progress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, &job);
        return curl_multi_add_handle(multi_, e) == CURLM_OK;
    }

    // A transfer has ended: the file is checked and put in place, and its state tells the end.
    void complete(Job& job, CURLcode code) {
        TransferFault fault = code == CURLE_OK ? TransferFault::none : fault_of(code, job);
        // Buffered bytes may reach the disk only at the close, so its result counts as part of the
        // write. It also has to come before the hash, which reads the file back by name.
        if (job.out && std::fclose(job.out) != 0 && fault == TransferFault::none) fault = TransferFault::file_error;
        job.out = nullptr;
        if (fault == TransferFault::none && job.sha1 &&
            sha1_hex_of_file(job.folder->path_of(job.temp_name)) != *job.sha1)
            fault = TransferFault::hash_mismatch;
        std::lock_guard<std::mutex> hold(mutex_);
        --running_;
        // Neither flag is set after a cancel(), and then the file is not renamed, only removed.
        const bool watched = states_.count(job.id) > 0, let_go = let_go_.erase(job.id) > 0;
        // Under the lock, so that a transfer cancelled before this point never lands under its name.
        if (job.to_file()) {
            if (fault == TransferFault::none && (watched || let_go) &&
                !job.folder->rename(job.temp_name, job.name, Overwrite::yes))
                fault = TransferFault::file_error;
            // After a successful rename nothing is left under this name; in the other cases this
            // clears away the partial or rejected file.
            job.folder->remove(job.temp_name);
        }
        if (!watched) return;
        TransferState& s = states_[job.id];
        s.phase = fault == TransferFault::none ? TransferPhase::finished : TransferPhase::failed;
        s.fault = fault;
        s.received = static_cast<std::int64_t>(job.written);
        if (fault == TransferFault::none) s.body = std::move(job.body);
    }

    // The counterpart of complete() for a job that never reached libcurl: it too lowers running_
    // exactly once, or busy() would stay true for good.
    void end_unstarted(Job& job) {
        job.drop_temp_file();
        std::lock_guard<std::mutex> hold(mutex_);
        --running_;
        let_go_.erase(job.id);
        auto it = states_.find(job.id);
        if (it == states_.end()) return;
        it->second.phase = TransferPhase::failed;
        it->second.fault = TransferFault::file_error;
    }

    void run() {
        std::map<CURL*, std::unique_ptr<Job>> active;
        for (;;) {
            std::vector<std::unique_ptr<Job>> fresh;
            std::vector<TransferId> cancels;
            bool stop = false;
            {
                std::lock_guard<std::mutex> hold(mutex_);
                // Both lists are taken under one lock and new jobs are started before
                // cancellations are applied, so a transfer cancelled right after it was asked for
                // is already in `active` when its id is looked up.
                fresh.swap(incoming_);
                cancels.swap(cancelled_);
                stop = stopping_;
            }
            if (stop) {
                for (auto& [easy, job] : active) {
                    curl_multi_remove_handle(multi_, easy);
                    job->drop_temp_file();
                }
                for (auto& job : fresh) job->drop_temp_file();
                return;
            }
            for (auto& job : fresh) {
                if (start(*job)) active[job->easy] = std::move(job);
                else end_unstarted(*job);
            }
            for (TransferId id : cancels)
                for (auto it = active.begin(); it != active.end(); ++it)
                    if (it->second->id == id) {
                        curl_multi_remove_handle(multi_, it->first);
                        it->second->drop_temp_file();
                        active.erase(it);
                        // Locked only after the file work is done, and for this id alone; erasing
                        // from `active` has already destroyed the job.
                        std::lock_guard<std::mutex> hold(mutex_);
                        --running_;
                        break;
                    }
            int still = 0;
            curl_multi_perform(multi_, &still);
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = active.find(msg->easy_handle);
                if (it == active.end()) continue;
                std::unique_ptr<Job> job = std::move(it->second);
                active.erase(it);
                // The message belongs to libcurl and does not outlast the removal of its handle,
                // so the result is copied first.
                const CURLcode code = msg->data.result;
                curl_multi_remove_handle(multi_, job->easy);
                complete(*job, code);
            }
            // Sleeps until there is network activity, a wakeup or 200 ms have passed. A wakeup
            // sent before the call makes it return at once, so a job queued in between does not
            // wait.
            curl_multi_poll(multi_, nullptr, 0, 200, nullptr);
        }
    }

    CURLM* multi_ = nullptr;
    mutable std::mutex mutex_;
    // The mutex guards this and the members below it as far as stopping_; multi_ is left to the
    // worker, apart from wakeups, which libcurl allows from other threads.
    std::map<TransferId, TransferState> states_;  // watched transfers, running or ended
    std::set<TransferId> let_go_;                 // running transfers nobody watches
    std::vector<std::unique_ptr<Job>> incoming_;
    std::vector<TransferId> cancelled_;
    int running_ = 0;
    TransferId next_id_ = 1;
    bool stopping_ = false;
    std::thread worker_;
};

Downloads* chosen_service = nullptr;

}  // namespace

std::unique_ptr<Downloads> make_curl_downloads() { return std::make_unique<CurlDownloads>(); }

Downloads& downloads() {
    if (chosen_service) return *chosen_service;
    // Made on first use, so a program that sets its own service beforehand never creates this one.
    static const std::unique_ptr<Downloads> own = make_curl_downloads();
    return *own;
}

// Ownership does not change hands: the caller keeps the service alive while it is set and can pass
// the returned pointer back to restore the earlier one.
Downloads* set_downloads(Downloads* service) { return std::exchange(chosen_service, service); }

}  // namespace platform
