#include "platform/pdf_document.h"

#include <QFontDatabase>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <map>
#include <mutex>
#include <thread>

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

class PdfAssembler {
 public:
  // Object numbers 1, 2 and 3 are the catalogue, the page tree and the
  // document information; the rest follow in the order they are written.
  std::string Assemble(const std::vector<PdfPageContent>& pages, const PdfDocumentInfo& info) {
    out_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    offsets_.assign(3, 0);
    std::string kids;
    for (const PdfPageContent& page : pages) kids += std::to_string(WritePage(page)) + " 0 R ";
    StartObject(1);
    out_ += "<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
    StartObject(2);
    out_ += "<< /Type /Pages /Kids [ " + kids + "] /Count " + std::to_string(pages.size()) +
            " >>\nendobj\n";
    StartObject(3);
    out_ += "<< ";
    if (!info.title.isEmpty()) out_ += "/Title " + TextString(info.title) + ' ';
    out_ += "/Creator " + TextString(info.creator) + " /Producer " + TextString(info.creator) +
            " >>\nendobj\n";
    const size_t xref = out_.size();
    out_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    char entry[24];
    for (size_t offset : offsets_) {
      std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
      out_ += entry;
    }
    out_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) +
            " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return std::move(out_);
  }

 private:
  int NewObject() {
    offsets_.push_back(out_.size());
    const int number = static_cast<int>(offsets_.size());
    out_ += std::to_string(number) + " 0 obj\n";
    return number;
  }

  void StartObject(int number) {
    offsets_[static_cast<size_t>(number - 1)] = out_.size();
    out_ += std::to_string(number) + " 0 obj\n";
  }

  int WriteStream(const std::string& dictionary, const std::string& deflated) {
    const int number = NewObject();
    out_ += "<< " + dictionary + " /Filter /FlateDecode /Length " +
            std::to_string(deflated.size()) + " >>\nstream\n";
    out_ += deflated;
    out_ += "\nendstream\nendobj\n";
    return number;
  }

  // A stream met before is the object written then: the dot of every page,
  // and the whole content of a page repeated (copies, the same problem twice).
  int SharedStream(const std::string& dictionary, const std::string& deflated) {
    std::string key = dictionary + '\0' + deflated;
    auto it = shared_.find(key);
    if (it == shared_.end()) it = shared_.emplace(std::move(key), WriteStream(dictionary, deflated)).first;
    return it->second;
  }

  int WritePage(const PdfPageContent& page) {
    std::string resources = "/XObject << ";
    for (size_t k = 0; k < page.xobjects.size(); ++k) {
      const PdfXObject& x = page.xobjects[k];
      resources += "/X" + std::to_string(k) + ' ' + std::to_string(SharedStream(x.dictionary, x.stream)) + " 0 R ";
    }
    resources += ">>";
    const int contents = SharedStream("", page.stream);
    const int number = NewObject();
    // One entry a line, as Qt's writer has them: scripts count pages by
    // "/Type /Page" at a line's end.
    out_ += "<<\n/Type /Page\n/Parent 2 0 R\n/MediaBox [0 0 " + Points(page.widthPoints) + ' ' +
            Points(page.heightPoints) + "]\n/Resources << " + resources + " >>\n/Contents " +
            std::to_string(contents) + " 0 R\n>>\nendobj\n";
    return number;
  }

  std::string out_;
  std::vector<size_t> offsets_;
  std::map<std::string, int> shared_;
};

}  // namespace

std::vector<PdfPageContent> DrawPdfPages(const std::vector<QPageLayout>& layouts, int dpi,
                                         const PdfPageDrawer& drawPage, int threads) {
  const int count = static_cast<int>(layouts.size());
  std::vector<PdfPageContent> pages(layouts.size());
  if (pages.empty()) return pages;
  // The font list is read here, once, rather than by the first of several
  // workers that ask for a face at the same moment.
  QFontDatabase::families();
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int workers = std::min(count, threads > 0 ? threads : cores);
  std::atomic<int> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto work = [&] {
    for (int k = next++; k < count; k = next++) {
      try {
        PdfPage page(layouts[static_cast<size_t>(k)], dpi);
        {
          Canvas canvas(&page, dpi);
          drawPage(k, canvas);
        }
        pages[static_cast<size_t>(k)] = page.Content();
      } catch (...) {
        const std::lock_guard<std::mutex> hold(failureLock);
        if (!failure) failure = std::current_exception();
        next = count;
      }
    }
  };
  std::vector<std::thread> pool;
  for (int w = 1; w < workers; ++w) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
  return pages;
}

std::string AssemblePdf(const std::vector<PdfPageContent>& pages, const PdfDocumentInfo& info) {
  return PdfAssembler().Assemble(pages, info);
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
