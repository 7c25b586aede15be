#include "TreeItemForm.h"

TreeItemForm::~TreeItemForm() = default;
