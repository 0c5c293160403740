// Qt backend (to come).
