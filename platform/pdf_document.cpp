#include "platform/pdf_document.h"

#include <sched.h>

#include <QFontDatabase>
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "io/file_access.h"

namespace kelmo {

namespace {

// A text string of the document information: UTF-16BE with its byte-order
// mark, written in hex so that no character needs escaping.
std::string TextString(const QString& text) {
  std::string out = "<FEFF";
  char hex[8];
  for (QChar c : text) {
    std::snprintf(hex, sizeof hex, "%04X", c.unicode());
    out += hex;
  }
  out += '>';
  return out;
}

std::string Points(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", v);
  return text;
}

// Pages drawn ahead of the writer, a worker's worth each.
constexpr int kPagesAheadPerWorker = 2;

// The writer keeps what it has not yet handed on below this.
constexpr std::size_t kFlushBytes = 1 << 20;

}  // namespace

int AvailableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Object numbers 1, 2 and 3 are the catalogue, the page tree and the
// document information; the rest follow in the order they are written.
PdfDocumentWriter::PdfDocumentWriter(Sink sink) : sink_(std::move(sink)) {
  out_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  offsets_.assign(3, 0);
}

bool PdfDocumentWriter::Flush(std::size_t atLeast) {
  if (failed_) return false;
  if (out_.size() < atLeast) return true;
  if (!sink_(out_)) failed_ = true;
  written_ += out_.size();
  out_.clear();
  return !failed_;
}

int PdfDocumentWriter::NewObject() {
  offsets_.push_back(written_ + out_.size());
  const int number = static_cast<int>(offsets_.size());
  out_ += std::to_string(number) + " 0 obj\n";
  return number;
}

void PdfDocumentWriter::StartObject(int number) {
  offsets_[static_cast<size_t>(number - 1)] = written_ + out_.size();
  out_ += std::to_string(number) + " 0 obj\n";
}

int PdfDocumentWriter::WriteStream(const std::string& dictionary, const std::string& deflated) {
  const int number = NewObject();
  out_ += "<< " + dictionary + " /Filter /FlateDecode /Length " + std::to_string(deflated.size()) +
          " >>\nstream\n";
  out_ += deflated;
  out_ += "\nendstream\nendobj\n";
  return number;
}

// A stream met before is the object written then: the dot of every page,
// and the whole content of a page repeated (copies, the same problem twice).
int PdfDocumentWriter::SharedStream(const PdfDigest& digest, const std::string& dictionary,
                                    const std::string& deflated) {
  auto it = shared_.find(digest);
  if (it == shared_.end()) it = shared_.emplace(digest, WriteStream(dictionary, deflated)).first;
  return it->second;
}

bool PdfDocumentWriter::AddPage(const PdfPageContent& page) {
  std::string resources = "/XObject << ";
  for (size_t k = 0; k < page.xobjects.size(); ++k) {
    const PdfXObject& x = page.xobjects[k];
    resources += "/X" + std::to_string(k) + ' ' +
                 std::to_string(SharedStream(x.digest, x.dictionary, x.stream)) + " 0 R ";
  }
  resources += ">>";
  const int contents = SharedStream(page.streamDigest, std::string(), page.stream);
  const int number = NewObject();
  // One entry a line, as Qt's writer has them: scripts count pages by
  // "/Type /Page" at a line's end.
  out_ += "<<\n/Type /Page\n/Parent 2 0 R\n/MediaBox [0 0 " + Points(page.widthPoints) + ' ' +
          Points(page.heightPoints) + "]\n/Resources << " + resources + " >>\n/Contents " +
          std::to_string(contents) + " 0 R\n>>\nendobj\n";
  kids_ += std::to_string(number) + " 0 R ";
  ++pageCount_;
  return Flush(kFlushBytes);
}

bool PdfDocumentWriter::Finish(const PdfDocumentInfo& info) {
  StartObject(1);
  out_ += "<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
  StartObject(2);
  out_ += "<< /Type /Pages /Kids [ " + kids_ + "] /Count " + std::to_string(pageCount_) +
          " >>\nendobj\n";
  StartObject(3);
  out_ += "<< ";
  if (!info.title.isEmpty()) out_ += "/Title " + TextString(info.title) + ' ';
  out_ += "/Creator " + TextString(info.creator) + " /Producer " + TextString(info.creator) +
          " >>\nendobj\n";
  const size_t xref = written_ + out_.size();
  out_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
  char entry[24];
  for (size_t offset : offsets_) {
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    out_ += entry;
    if (!Flush(kFlushBytes)) return false;
  }
  out_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) +
          " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return Flush(0);
}

bool DrawPdfPagesInOrder(const PdfPageSource& next, int dpi, const PdfPageTaker& take, int threads) {
  // The font list is read here, once, rather than by the first of several
  // workers that ask for a face at the same moment.
  QFontDatabase::families();
  const int workers = threads > 0 ? threads : AvailableCores();
  const int ahead = kPagesAheadPerWorker * workers;
  // Each worker takes the next page from the source and, when the page it
  // drew is the next to be written, hands it and every page done after it
  // to take: the source and take are only ever run under the lock, one
  // call at a time and in page order, and no thread waits on another
  // to pass a page on.
  std::mutex lock;
  std::condition_variable roomAhead;
  std::map<int, PdfPageContent> done;
  std::exception_ptr failure;
  bool ended = false, stopped = false;
  int issued = 0, written = 0;
  auto work = [&] {
    std::unique_lock<std::mutex> hold(lock);
    for (;;) {
      roomAhead.wait(hold, [&] { return stopped || ended || issued - written < ahead; });
      if (stopped || ended) return;
      std::optional<PdfPageJob> job;
      try {
        job = next();
      } catch (...) {
        failure = std::current_exception();
      }
      if (!job) {
        ended = true;
        stopped = stopped || failure;
        roomAhead.notify_all();
        return;
      }
      const int k = issued++;
      hold.unlock();
      std::optional<PdfPageContent> content;
      std::exception_ptr thrown;
      try {
        PdfPage page(job->layout, dpi);
        {
          Canvas canvas(&page, dpi);
          job->draw(canvas);
        }
        content = page.Content();
      } catch (...) {
        thrown = std::current_exception();
      }
      job.reset();
      hold.lock();
      if (thrown) {
        if (!failure) failure = thrown;
        stopped = true;
        roomAhead.notify_all();
        return;
      }
      done.emplace(k, std::move(*content));
      for (auto it = done.find(written); !stopped && it != done.end(); it = done.find(written)) {
        bool taken = false;
        try {
          taken = take(std::move(it->second));
        } catch (...) {
          failure = std::current_exception();
        }
        done.erase(it);
        ++written;
        if (!taken) stopped = true;
        roomAhead.notify_all();
      }
    }
  };
  std::vector<std::thread> pool;
  for (int w = 1; w < workers; ++w) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
  return !stopped;
}

std::vector<PdfPageContent> DrawPdfPages(const std::vector<QPageLayout>& layouts, int dpi,
                                         const PdfPageDrawer& drawPage, int threads) {
  std::vector<PdfPageContent> pages;
  pages.reserve(layouts.size());
  if (layouts.empty()) return pages;
  size_t next = 0;
  const int count = static_cast<int>(layouts.size());
  DrawPdfPagesInOrder(
      [&]() -> std::optional<PdfPageJob> {
        if (next == layouts.size()) return std::nullopt;
        const int k = static_cast<int>(next);
        return PdfPageJob{layouts[next++], [&drawPage, k](Canvas& c) { drawPage(k, c); }};
      },
      dpi,
      [&](PdfPageContent&& page) {
        pages.push_back(std::move(page));
        return true;
      },
      std::min(count, threads > 0 ? threads : AvailableCores()));
  return pages;
}

std::string AssemblePdf(const std::vector<PdfPageContent>& pages, const PdfDocumentInfo& info) {
  std::string pdf;
  PdfDocumentWriter writer([&](std::string_view bytes) {
    pdf.append(bytes);
    return true;
  });
  for (const PdfPageContent& page : pages) writer.AddPage(page);
  writer.Finish(info);
  return pdf;
}

bool WritePdfDocument(const std::string& path, const std::vector<QPageLayout>& layouts, int dpi,
                      const PdfPageDrawer& drawPage, const PdfDocumentInfo& info, int* error) {
  if (layouts.empty()) {
    if (error) *error = EINVAL;
    return false;
  }
  const std::string pdf = AssemblePdf(DrawPdfPages(layouts, dpi, drawPage), info);
  return WriteFileAtomically(path, pdf, error);
}

}  // namespace kelmo
