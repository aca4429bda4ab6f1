#pragma once

#include <QtGlobal>

// A file mapped into memory to be read in place: a scan then touches only the bytes it
// looks at, where a read copies every byte of every record. A page of the mapping that
// cannot be read (the file cut short by another program, a disk or a shared folder
// that fails) would end the program with a bus error; here the error is caught, the
// page reads as zeros from then on, and the mapping says it failed. Pages are touched
// first (touch), so a reader sees a failure before it reads the records in them.
class GuardedMapping
{
public:
    // Maps bytes of the open file from offset on; not valid when the system cannot.
    GuardedMapping(int handle, qint64 offset, qint64 bytes);
    ~GuardedMapping();
    GuardedMapping(const GuardedMapping &) = delete;
    GuardedMapping &operator=(const GuardedMapping &) = delete;

    bool isValid() const { return m_data != nullptr; }
    // The byte at offset.
    const char *data() const { return m_data; }
    // Brings in the pages of the range (from data()); false when one of them, or any
    // page of the mapping before, could not be read.
    bool touch(qint64 offset, qint64 length) const;
    // Whether a page of the mapping could not be read, touched or not.
    bool failed() const;

private:
    const char *m_data = nullptr;
    void *m_mapped = nullptr; // from the page offset lies in
    qint64 m_mappedBytes = 0;
    qint64 m_bytes = 0;
    int m_slot = -1;
};
