#pragma once
#include "CFloatField.h"
#include "CIntField.h"
#include <memory>
#include <vector>

class MyDataStream;

// Medical expenses of one dependant row.
class OneDepMedExpInfoStruct {
public:
    OneDepMedExpInfoStruct();
    std::vector<CField*> fields() const;

    CFloatField fld_medexp;
    CIntField fld_disabled_nodisablityclaim;
    CFloatField fld_medexp_other;
    CFloatField fld_medexp_attcare;
    CFloatField fld_medexp_van;
    CFloatField fld_medexp_move;
};

// The medical expenses of the person, the spouse and each dependant row, held by the
// return form beside its registered fields.
class _MedExpInfoStruct {
public:
    _MedExpInfoStruct();
    _MedExpInfoStruct(const _MedExpInfoStruct&) = delete;

    void AllocData(int count);
    void ClearData();
    int depCount() const { return int(m_deps.size()); }
    OneDepMedExpInfoStruct* dep(int index) const;

    // Items 1 to 13 in their fixed order, then one record per dependant row.
    void serilize(unsigned int version, MyDataStream& ar);
    _MedExpInfoStruct& operator=(const _MedExpInfoStruct& other);
    bool operator==(const _MedExpInfoStruct& other) const;
    bool operator!=(const _MedExpInfoStruct& other) const { return !(*this == other); }

    CIntField fld_nDepNum;
    CFloatField fld_medexp;
    CIntField fld_disabled_nodisablityclaim;
    CFloatField fld_medexp_other;
    CFloatField fld_medexp_attcare;
    CFloatField fld_medexp_van;
    CFloatField fld_medexp_move;
    CFloatField fld_medexp_spouse;
    CIntField fld_disabled_nodisablityclaim_spouse;
    CFloatField fld_medexp_other_spouse;
    CFloatField fld_medexp_attcare_spouse;
    CFloatField fld_medexp_van_spouse;
    CFloatField fld_medexp_move_spouse;

    static constexpr int kMaxRows = 100;

private:
    std::vector<CField*> m_items;
    std::vector<std::unique_ptr<OneDepMedExpInfoStruct>> m_deps;
};
