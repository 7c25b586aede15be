#pragma once
#include "TreeItem.h"

// An item of the "Tax Forms" section; the return tab tells a form item by its class.
class TreeItemForm : public TreeItem {
public:
    TreeItemForm() = default;
    ~TreeItemForm() override;
};
