def armatures(): return []
