#pragma once
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include <memory>
#include <vector>

class MyDataStream;
class StyledComboBox;

// One dependant of a return.
class _OneDependantInfoStru {
public:
    _OneDependantInfoStru();
    std::vector<CField*> fields() const;

    bool isInUse() const;  // a row with a name or a birth date
    void getName(CString& out) const;
    // The row as a list shows it (its name); false for a row not in use, which no list offers.
    bool MakeComboBoxString(CString& out) const;
    int ageAtYearEnd(int year) const;  // -1 without a birth date
    // Infirmity code: 2 the disability amount, 1 an impairment without it, otherwise neither.
    bool IsDisabled() const { return fld_InfirmCode == 2; }
    bool IsInfirmOrDisabled() const { return fld_InfirmCode == 1 || fld_InfirmCode == 2; }
    // A child under 18 at the end of the year: expenses go with the person's own on line 33099.
    bool IsMedExpForLine330() const;
    // The infirmity code as the forms print it (DependantTexts.cpp).
    CString getInfirmStatusStr() const;

    CStringField fld_FirstName;
    CStringField fld_LastName;
    CIntField fld_Relationship;
    CDateField fld_DOB;
    CFloatField fld_NetIncome;
    CIntField fld_InfirmCode;
    CStringField fld_NatureInfirmity;
    CStringField fld_Address;
    CIntField fld_Province;
};

// The dependants shared by both persons of a return and by the province managers.
// Rows are 0-based here; pages number them from 1 (0 meaning none).
class DependantInfoStruct {
public:
    DependantInfoStruct();
    DependantInfoStruct(const DependantInfoStruct&) = delete;

    void AllocData(int count);
    void FreeData();
    int count() const { return int(m_rows.size()); }
    _OneDependantInfoStru* getDep(int index0) const;
    DependantInfoStruct& operator=(const DependantInfoStruct& other);
    bool operator==(const DependantInfoStruct& other) const;

    void serilize(unsigned int version, MyDataStream& ar);

    // Counts over the rows in use, by age at the end of the tax year (bounds included).
    int GetDepNumberBetweenAges(int low, int high) const;
    // The same, only the rows of that relationship code; a negative code counts every row.
    int GetDepNumberBetweenAgesAndRelation(int low, int high, int relationship) const;
    int GetDepChildrenNumberBetweenAges(int low, int high) const;
    int GetDepChildrenNumberBetweenAges_Infirm(int low, int high, bool infirm) const;
    // The whole months of the year before the birthday of each child (of any infirmity) who
    // reaches the age in the year, added up.
    int GetMonthsDepChildrenAtAge_Infirm(int age) const;
    int GetInfirmDependantsNumberNotUnderAge(int age) const;  // -1: every infirm dependant
    int GetInfirmDependentNumberUnderAge18() const;
    int GetDisabledDependantsBetweenAges(int low, int high) const;
    // Children under 19 at the end of the year, who make a family for the workers benefit.
    int GetDepChildrenNumberForLine305() const;
    // A 1-based row index that points to no dependant in use becomes 0.
    void ValidateAndCorrectDepIndex(int& index1) const;
    double GetDepNetIncConsideringF185(int index0) const;
    // Replaces the list's items by a leading entry (firstItem, blank when null) with the code 0
    // and one entry per dependant in use, named as MakeComboBoxString names it, whose code is
    // the dependant's 1-based row: the number a form's dependant field stores. Each item's code
    // is its data (Qt::UserRole); filling emits no change signal and chooses no item.
    void FillComboBox(StyledComboBox* list, char* firstItem) const;

    CFloatField fld_Line11701Amount;

    static constexpr int kMaxRows = 100;
    static constexpr int kRelationshipChild = 0;

private:
    std::vector<std::unique_ptr<_OneDependantInfoStru>> m_rows;
};
