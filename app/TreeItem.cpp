#include "TreeItem.h"

TreeItem::~TreeItem() = default;
