#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QSet>
#include <QStringView>
#include <algorithm>

// The pages of one folder's listing, asked for from offset 0, each from where
// the entries read so far end, until the listing ends. A server that ignores the offset, or
// otherwise answers a page it has given before, would keep the reader going
// for ever: a page that repeats an earlier one of the same listing ends it,
// and so does a ceiling of pages. Only pages of the same folder are compared:
// two folders may well list alike (a chain of same-named folders).
//
// Where a listing ends is the caller's choice. At the first short page is
// enough where a missed entry costs only another round (a folder still to be
// emptied). Where an entry left out would pass for one removed, only an empty
// page ends it: a server may answer fewer entries a page than were asked for.
class ListingPages {
public:
    // Entries asked for per request, as the storage service allows at most.
    static constexpr int pageSize = 1000;

    enum class Ending {
        shortPage, // a page with fewer entries than pageSize
        emptyPage, // a page with no entries
    };

    enum class Next {
        more,     // the page is new and the listing goes on: ask for the one at offset()
        end,      // the page is new and ends the listing: it is whole
        repeated, // the page was given before in this listing: take nothing of it
        ceiling,  // the page is new and does not end the listing, but no further page may be asked for
    };

    explicit ListingPages(int maxPages, Ending ending = Ending::shortPage) : m_maxPages(maxPages), m_ending(ending) {}

    // Where the next page starts: after every entry read so far.
    int offset() const { return m_entries; }
    int pagesRead() const { return m_pages; }

    // Builds the fingerprint of one page from the texts that tell its
    // entries apart (name and id, or name and time), in order.
    class Page {
    public:
        void add(QStringView text)
        {
            m_hash.addData(QByteArrayView(reinterpret_cast<const char *>(text.data()), text.size() * 2));
            m_hash.addData(QByteArrayView("\0\0", 2));
        }
        void endEntry()
        {
            m_hash.addData(QByteArrayView("\1\0", 2));
            ++m_entries;
        }
        qsizetype entries() const { return m_entries; }

    private:
        friend class ListingPages;
        QCryptographicHash m_hash{QCryptographicHash::Sha256};
        qsizetype m_entries = 0;
    };

    // Notes the page just read and says what to do next.
    Next take(Page &page)
    {
        ++m_pages;
        const QByteArray key = page.m_hash.result();
        if (m_seen.contains(key))
            return Next::repeated;
        m_seen.insert(key);
        m_entries += int(std::min<qsizetype>(page.entries(), pageSize));
        if (page.entries() == 0 || (m_ending == Ending::shortPage && page.entries() < pageSize))
            return Next::end;
        return m_pages >= m_maxPages ? Next::ceiling : Next::more;
    }

private:
    int m_maxPages;
    Ending m_ending;
    int m_pages = 0;
    int m_entries = 0;
    QSet<QByteArray> m_seen;
};
