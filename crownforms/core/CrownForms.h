#pragma once

// The module class of the federal forms library; nothing creates it.
class CrownForms {
public:
    CrownForms();
};
