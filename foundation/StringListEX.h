#pragma once
// String lists that answer a duplicate with -1 and never raise, and lists whose lines
// are rows of columns split at the list's delimiter.
#include "platform/StringList.h"

#include <string>

class TStringListEX : public platform::TStringList {
public:
    // Binary search of a sorted list, through the list's own count and line access.
    bool Find(const std::string &S, int &Index) const override;
    // In a sorted list a duplicate that is not accepted gives -1 and adds nothing.
    int AddObject(const std::string &S, void *Object) override;

protected:
    // Inserts S where `found`/`Index` (from a search) put it; -1 for a rejected duplicate.
    int InsertFound(const std::string &S, void *Object, bool found, int Index);
};

class TStringListCSVEX : public TStringListEX {
public:
    // Columns honour the quote character when true; split plainly at the delimiter when false.
    bool QuotedMode = true;

    // Clears this list and fills it with the quoted columns of Line, one a line.
    void SplitLine(const std::string &Line);
    // Column Index of Line, counting from 0; empty when Line has no such column.
    std::string ExtractColumn(const std::string &Line, int Index) const;
    // Column Index of line Row; a Row outside the list raises the index error.
    std::string Column(int Row, int Index) const;
    // Binary search of a list sorted by column ColumnIndex for Key.
    bool FindByColumn(const std::string &Key, int &Index, int ColumnIndex) const;

    // In a sorted list the place is found by column 0.
    int AddObject(const std::string &S, void *Object) override;
    // Orders the rows by column 0.
    void Sort() override;

private:
    std::string PlainColumn(const std::string &Line, int Index) const;
    std::string QuotedColumn(const std::string &Line, int Index) const;
};
