#pragma once

#include "records/customer.h"

// The customer of the agreement.
class KELMORAC_EXPORT AgreeCustomer : public Customer
{
};
